// The documents page: the member's documents newest first, and a save that needs a picture.

#include "membersFixture.h"

#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/uploads/uploadTarget.h"

namespace {

// Checks the documents page through the requests it sends: the list query, a new document and an
// edited one. Both saves are first tried without a picture and must send nothing, then repeated
// with one. The text below is the whole first-page query, which the insert repeats ahead of its
// data.
const std::string mediaBase =
    R"("useModel":"MemberMedia","useSort":{"mediaDate":-1},"useMessage":"Media Entry",)"
    R"("useWhere":{"$and":[{"memberId":"m1"},{"status":1}]},"useLimit":20,"usePage":1)";

TEST_F(MembersTest, DocumentsNeedAPictureAndGoWithTheLastQuery)
{
    openProfile(member("m1", "Asha"));
    MemberMediaController *media = openMedia({document("d1", "proof.jpg")});
    EXPECT_EQ(media->mediaTitle(), "Asha's Media");
    EXPECT_EQ(onlyRequestTo("common/getAll").body, "{" + mediaBase + "}");
    const QVariantMap texts = media->tab(0)->data()->textsOf(0);
    // Only the folder and file name are checked, so the test does not depend on the address in
    // front of them.
    EXPECT_TRUE(texts.value("picture").toString().contains(QStringLiteral("/documents/proof.jpg")));
    EXPECT_EQ(texts.value("date").toString(), "05-Mar-2024");
    server.clearRequests();

    media->openForm(QStringLiteral("NEW"));
    EXPECT_EQ(openedForm()["formTitle"].toString(), "Media Entry");
    pressSave();
    EXPECT_EQ(banners.lines().back(), "error: Media File is Required");
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/insertOne"));

    // Sets the picture's name directly, with no upload. The name is sent under "profileImage".
    media->picture()->setFirstImageName(QStringLiteral("new.jpg"));
    openedField("remarks")->setValue(QStringLiteral("Bill copy"));
    server.answerOnce("common/insertOne",
                      ScriptedAnswer::fromJson({{"message", "Media Entry Saved"}, {"data", {}}}));
    // Answers the list's reload after the save, which the wait at the end of the test lets finish.
    server.answerOnce("common/getAll", support::listAnswer({}));
    pressSave();
    EXPECT_EQ(
        onlyRequestTo("common/insertOne").body,
        "{" + mediaBase +
            R"(,"useData":{"profileImage":"new.jpg","memberId":"m1","mediaDate":"2024-06-15","remarks":"Bill copy"}})");
    ASSERT_TRUE(waitUntilIdle());
}

TEST_F(MembersTest, AnEditedDocumentWithoutItsPictureIsNotSaved)
{
    openProfile(member("m1", "Asha"));
    MemberMediaController *media = openMedia({document("d1", "proof.jpg")});
    media->openForm(QStringLiteral("EDIT"), QStringLiteral("d1"));
    EXPECT_EQ(media->picture()->firstImageName(), "proof.jpg");
    // The stored document still has its picture, but the form's current state decides, so this
    // save is refused too.
    media->picture()->setFirstImageName(QString());
    server.clearRequests();
    pressSave();
    EXPECT_EQ(banners.lines().back(), "error: Media File is Required");
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/updateOne"));

    // Putting the same name back is enough: the picture has to be present, not changed.
    media->picture()->setFirstImageName(QStringLiteral("proof.jpg"));
    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Media Entry Updated"}, {"data", {}}}));
    server.answerOnce("common/getAll", support::listAnswer({}));
    pressSave();
    const Json body = onlyRequestTo("common/updateOne").json();
    EXPECT_EQ(body["useUpdateWhere"], "d1");
    // An edit keeps the document's own date, where a new document starts with 2024-06-15.
    EXPECT_EQ(body["useData"]["mediaDate"], "2024-03-05");
}

} // namespace
