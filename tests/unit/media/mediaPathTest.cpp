/*
 * Checks how a media address is built from the shop name in the stored token, a folder and a file
 * name. Each case replaces the token that the fixture stored, then calls prepareMediaPath. One
 * suite expects an address in which each part is escaped into a single path segment; the other
 * expects no address when a part is "." or "..".
 */
#include "mediaFixture.h"

#include "app/lockedFiles/api/serverAddress.h"
#include "app/lockedFiles/uploads/mediaPath.h"

#include <QUrl>

struct PathCase
{
    const char *name;
    const char *claims;
    QString folder;
    QString fileName;
    QString expectedTail; // after the media base address
};

class MediaPathTest : public MediaTest, public ::testing::WithParamInterface<PathCase>
{};

TEST_P(MediaPathTest, EachPartStaysOneSegment)
{
    setMyStorage(QStringLiteral("token"), tokenWithClaims(GetParam().claims));

    const QString address = prepareMediaPath(GetParam().folder, GetParam().fileName);

    // Compares the raw text first, since the normalizing below would hide a difference in how dots
    // were written.
    EXPECT_EQ(address, mediaBaseUrl() + GetParam().expectedTail);
    // Resolved as a browser would, the address still names a file three levels under the
    // media folder.
    const QUrl resolved = QUrl(address).adjusted(QUrl::NormalizePathSegments);
    // Split while still encoded, so an escaped slash doesn't separate: "..%2F..%2Fother%2Fx.jpg"
    // counts as one segment, giving kovanta, _media, shop7, documents and the name, five in all.
    // Decoded, its slashes would split it into four.
    const QStringList segments = resolved.path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts);
    ASSERT_EQ(segments.size(), 5) << resolved.toString().toStdString();
    EXPECT_EQ(segments[0], "kovanta");
    EXPECT_EQ(segments[1], "_media");
    EXPECT_EQ(resolved.host(), "127.0.0.1");
}

// The slash cases try to climb out through the file name and through the token's claim. "..." is
// an ordinary name, not a dot segment, so it passes unchanged, unlike the names in the suite
// below.
INSTANTIATE_TEST_SUITE_P(
    Addresses, MediaPathTest,
    ::testing::Values(PathCase{"Plain", R"({"newDbName":"shop7"})", "profilePicture", "1710-a.jpg",
                               "shop7/profilePicture/1710-a.jpg"},
                      PathCase{"BlanksAndQuery", R"({"newDbName":"shop7"})", "documents",
                               "id card?.jpg", "shop7/documents/id%20card%3F.jpg"},
                      PathCase{"SlashInName", R"({"newDbName":"shop7"})", "documents",
                               "../../other/x.jpg", "shop7/documents/..%2F..%2Fother%2Fx.jpg"},
                      PathCase{"ThreeDots", R"({"newDbName":"shop7"})", "documents", "...",
                               "shop7/documents/..."},
                      PathCase{"SlashInClaim", R"({"newDbName":"../shop8"})", "profilePicture",
                               "a.jpg", "..%2Fshop8/profilePicture/a.jpg"},
                      PathCase{"HashAndPercent", R"({"newDbName":"shop7"})", "profilePicture",
                               "a#1%.jpg", "shop7/profilePicture/a%231%25.jpg"}),
    [](const auto &info) { return std::string(info.param.name); });

struct DotCase
{
    const char *name;
    const char *claims;
    QString folder;
    QString fileName;
};

class DotSegmentTest : public MediaTest, public ::testing::WithParamInterface<DotCase>
{};

// "%2E" reads back as ".", so a dot-only part would still climb a level: no address at all.
TEST_P(DotSegmentTest, ADotOnlyPartGivesNoAddress)
{
    setMyStorage(QStringLiteral("token"), tokenWithClaims(GetParam().claims));

    // QString compares null and empty as equal, so either one passes here.
    EXPECT_EQ(prepareMediaPath(GetParam().folder, GetParam().fileName), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, DotSegmentTest,
    ::testing::Values(DotCase{"DotDotName", R"({"newDbName":"shop7"})", "documents", ".."},
                      DotCase{"DotName", R"({"newDbName":"shop7"})", "documents", "."},
                      DotCase{"DotClaim", R"({"newDbName":"."})", "profilePicture", "a.jpg"},
                      DotCase{"DotDotClaim", R"({"newDbName":".."})", "profilePicture", "a.jpg"}),
    [](const auto &info) { return std::string(info.param.name); });
