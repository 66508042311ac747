#include "Places.h"

namespace pomble::server {

void assignPlaces(std::vector<ListedScore> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].score == rows[i - 1].score)
            rows[i].place = rows[i - 1].place;
        else
            rows[i].place = std::int64_t(i) + 1;
    }
}

} // namespace pomble::server
