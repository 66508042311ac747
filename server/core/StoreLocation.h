#pragma once
// What --db names: a PostgreSQL connection or a SQLite file, and how to name it in a message.

#include <string>

namespace pomble::server {

// A "postgresql://" or "postgres://" URI, or libpq's keyword form ("service=pomble",
// "dbname=pomble host=/run/postgresql"); anything else is the path of a SQLite file. libpq
// itself then finds the socket, the service file and a password in PGPASSFILE or ~/.pgpass.
bool isPostgresLocation(const std::string &db);

// db with any password in it replaced by "***", fit for logs and error messages.
std::string maskedLocation(const std::string &db);

} // namespace pomble::server
