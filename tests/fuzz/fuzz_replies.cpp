// The score server's replies as the game reads them: the fetch reply into the ten rows of the
// "Online" view, the send reply into an error text or success.

#include "FuzzSupport.h"
#include "ReplyText.h"
#include "ScoreFetch.h"
#include "ScoreSend.h"

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace pomble;
    if (size < 4)
        return 0;
    // The first four bytes are the running score the list is placed around.
    std::int32_t R = 0;
    std::memcpy(&R, data, 4);
    const QByteArray reply = fuzz::bytes(data + 4, size - 4);

    const QStringList lines = ReplyLines(reply);
    TShownScores rows;
    const ScoreFetchResult fetched = FillOnlineRows(lines, R, QStringLiteral("Liczba osób Online: "), rows);
    if (fetched.refilled)
        fuzz::require(fetched.LOnline.has_value(), "a filled list says how many are online");
    for (const QString &line : lines)
        (void)GetField(line, 6);

    const auto error = ServerErrorText(reply);
    if (error)
        fuzz::require(DecodeReply(reply).startsWith(QLatin1String("error:")),
                      "only an error reply is an error");
    return 0;
}
