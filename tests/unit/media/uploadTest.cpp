/*
 * Tests the way of a picked file or photo to the server: it is picked, checked, re-encoded if it
 * is a readable image, sent as one multipart part, and the name in the answer is stored in the
 * upload target. The fake picker supplies the input and the scripted server the answers, so a test
 * sets both before it starts the upload coroutine. Afterwards it reads the recorded requests, the
 * target's names and flags, and the banners. Single uploads fill one of two named slots and stop
 * on the first problem; multiple uploads append to a list and keep the names gathered before a
 * stop.
 */
#include "mediaFixture.h"

#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/multiUploadTarget.h"
#include "app/lockedFiles/uploads/uploadBytes.h"
#include "app/lockedFiles/uploads/uploadRules.h"
#include "app/lockedFiles/uploads/uploadTarget.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// These are the keys under which the server is given its answers, and also the end of the request
// path: the first is requested as /kovanta/_api/common/media/profilePicture.
const std::string profileCommand = "common/media/profilePicture";
const std::string documentsCommand = "common/media/documents";

// A WebP file's bytes (at least 12): no reader here decodes them, so they go up unchanged.
QByteArray plainBytes(qsizetype size)
{
    QByteArray bytes(size, 'k');
    bytes.replace(0, 4, "RIFF");
    bytes.replace(8, 4, "WEBP");
    return bytes;
}

// The one multipart part's headers and body; a body that is not exactly one part gives an
// empty part with a note in its headers.
struct SentPart
{
    // Keeps the line break that ends the last header, but not the blank line after it.
    std::string headers;
    std::string body;
};
// Undoes the multipart framing by hand, so that tests can compare the sent bytes exactly. It
// strips the opening and closing boundary lines, then splits what is left at the first blank line.
SentPart sentPart(const RecordedRequest &request)
{
    // Qt quotes the boundary in the content type.
    const std::string type = request.header("content-type");
    std::string boundary = type.substr(type.find("boundary=") + 9);
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    const std::string opening = "--" + boundary + "\r\n";
    const std::string closing = "\r\n--" + boundary + "--\r\n";
    const std::string &raw = request.body;
    // The size is checked first because a short body could match both ends with overlapping text,
    // and the length computed below would then wrap around.
    if (raw.size() < opening.size() + closing.size() || !raw.starts_with(opening) ||
        !raw.ends_with(closing))
        return {"(no multipart body)", {}};
    const std::string part =
        raw.substr(opening.size(), raw.size() - opening.size() - closing.size());
    const std::size_t split = part.find("\r\n\r\n");
    // A further boundary line inside the remaining text means that more than one part was sent.
    if (split == std::string::npos || part.find("\r\n--" + boundary) != std::string::npos)
        return {"(not one multipart part)", {}};
    // The separator is four characters long. The first two still belong to the last header line,
    // so the headers run to split + 2 and the body starts at split + 4.
    return {part.substr(0, split + 2), part.substr(split + 4)};
}

// Gives a null image, with width 0, when the bytes are no readable picture, so the width checks
// also fail for a damaged upload.
QImage decoded(const std::string &bytes)
{
    return QImage::fromData(QByteArray::fromStdString(bytes));
}

// Builds the expected upload with Qt's own JPEG writer. Comparing whole byte arrays then shows
// which quality was used, which the picture's size in pixels would not.
QByteArray jpegAt(const QByteArray &imageFile, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(imageFile).save(&buffer, "JPEG", quality);
    return out;
}
} // namespace

class UploadTest : public MediaTest
{
protected:
    void pick(const QByteArray &bytes) { picker->pickedFiles = {writeFile("picked", bytes)}; }
    // True means only that the coroutine ended in time, not that the upload worked: the failure
    // tests get true as well and look at the banners and the target for the outcome.
    bool uploadFile(const QString &slot, const QString &folder = "profilePicture")
    {
        // The leading :: is needed, since the method has the same name as the function it calls
        // and would otherwise hide it.
        return waitForTask(::uploadFile(&target, slot, folder, progressSink()));
    }
    UploadProgress progressSink()
    {
        return [this](double percent) { progressSeen.push_back(percent); };
    }

    UploadTarget target;
    std::vector<double> progressSeen;
};

class UploadSlotTest : public UploadTest, public ::testing::WithParamInterface<const char *>
{};

TEST_P(UploadSlotTest, SendsTheFileAsOneMultipartPartAndStoresTheReturnedName)
{
    const QString slot = QString::fromLatin1(GetParam());
    server.answer(profileCommand, ScriptedAnswer::json(R"({"data":"1710000000-photo.jpg"})"));
    pick(plainBytes(2048));

    ASSERT_TRUE(uploadFile(slot));

    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/kovanta/_api/common/media/profilePicture");
    EXPECT_EQ(sent.header("authorization"),
              "Bearer " + tokenWithClaims(R"({"_id":"65a1","newDbName":"shop7"})").toStdString());
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(sent.header("content-type").rfind("multipart/form-data; boundary=", 0), 0u);
    const SentPart part = sentPart(sent);
    // The file on disk is named "picked"; the part carries picture.jpg as its name instead.
    EXPECT_NE(part.headers.find(R"(form-data; name="mediaFile"; filename="picture.jpg")"),
              std::string::npos);
    EXPECT_EQ(part.body, plainBytes(2048).toStdString());

    EXPECT_EQ(target.imageName(slot), "1710000000-photo.jpg");
    // The slot that was not asked for must stay empty, which would catch a name stored in both or
    // in the wrong one.
    const QString other = slot == "firstImage" ? "secondImage" : "firstImage";
    EXPECT_EQ(target.imageName(other), "");
    EXPECT_TRUE(target.isFileSelected());
    EXPECT_FALSE(target.isFileUploading());
    ASSERT_FALSE(progressSeen.empty());
    EXPECT_DOUBLE_EQ(progressSeen.front(), 0.0); // reset before the upload
    EXPECT_DOUBLE_EQ(progressSeen.back(), 100.0);
    EXPECT_TRUE(banners.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Slots, UploadSlotTest, ::testing::Values("firstImage", "secondImage"),
                         [](const auto &info) { return std::string(info.param); });

struct FailedAnswerCase
{
    const char *name;
    ScriptedAnswer answer;
    Banner banner;
};

class UploadFailureTest : public UploadTest, public ::testing::WithParamInterface<FailedAnswerCase>
{};

TEST_P(UploadFailureTest, KeepsTheSlotAndClearsTheUploadingFlag)
{
    // The target starts as after an earlier upload that worked, so the test can tell a slot that
    // was kept from one that was emptied.
    target.setFirstImageName("earlier.jpg");
    target.setIsFileSelected(true);
    server.answer(profileCommand, GetParam().answer);
    pick(plainBytes(100));

    ASSERT_TRUE(uploadFile("firstImage"));

    EXPECT_EQ(target.firstImageName(), "earlier.jpg");
    EXPECT_TRUE(target.isFileSelected());
    EXPECT_FALSE(target.isFileUploading());
    EXPECT_EQ(banners.shown(), std::vector<Banner>{GetParam().banner});
}

// The last three answers carry no usable name: data is a number, is missing, or the JSON breaks
// off. They share one banner, while a server error shows the server's own message.
INSTANTIATE_TEST_SUITE_P(
    Answers, UploadFailureTest,
    ::testing::Values(FailedAnswerCase{"ServerError",
                                       ScriptedAnswer::error(500, "Upload failed"),
                                       {"error", "Upload failed"}},
                      FailedAnswerCase{"DataNotText",
                                       ScriptedAnswer::json(R"({"data":5})"),
                                       {"error", "Could not read the server's answer"}},
                      FailedAnswerCase{"NoData",
                                       ScriptedAnswer::json(R"({"message":"ok"})"),
                                       {"error", "Could not read the server's answer"}},
                      FailedAnswerCase{"Malformed",
                                       ScriptedAnswer::json(R"({"data":)"),
                                       {"error", "Could not read the server's answer"}}),
    [](const auto &info) { return std::string(info.param.name); });

struct SizeCase
{
    const char *name;
    qsizetype size;
    bool uploaded;
};

class UploadSizeTest : public UploadTest, public ::testing::WithParamInterface<SizeCase>
{};

// The limit itself is refused: 2,999,999 bytes go up, 3,000,000 do not. The bytes are of a kind
// that is not re-encoded, so the size picked is the size that counts.
TEST_P(UploadSizeTest, RefusesFilesOfThreeMillionBytesOrMore)
{
    server.answer(profileCommand, ScriptedAnswer::json(R"({"data":"big.jpg"})"));
    pick(plainBytes(GetParam().size));

    ASSERT_TRUE(uploadFile("firstImage"));

    EXPECT_EQ(server.requestCount(), GetParam().uploaded ? 1u : 0u);
    EXPECT_EQ(target.isFileSelected(), GetParam().uploaded);
    EXPECT_FALSE(target.isFileUploading());
    if (GetParam().uploaded)
        EXPECT_TRUE(banners.shown().empty());
    else
        EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "File Size Not Allowed"}}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, UploadSizeTest,
                         ::testing::Values(SizeCase{"JustBelow", 2'999'999, true},
                                           SizeCase{"AtTheLimit", 3'000'000, false},
                                           SizeCase{"Above", 3'000'001, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A file that would go up unchanged is judged by its size on disk: one far over the limit is
// refused without being read (a sparse 1 GiB file: reading it would take a gigabyte).
TEST_F(UploadTest, AFileFarOverTheLimitIsRefusedBeforeItIsRead)
{
    const QString path = writeFile("huge.webp", plainBytes(64));
    QFile huge(path);
    // Growing the file leaves its first 64 bytes in place, so it still begins as a WebP file and
    // is one that would go up unchanged.
    ASSERT_TRUE(huge.resize(qint64(1) << 30));
    picker->pickedFiles = {path};

    // Called directly to see what the upload alone would not show: the size is known, the file
    // counts as readable, and yet no bytes were loaded.
    const PreparedFile prepared = preparePickedFile(path);
    EXPECT_TRUE(prepared.readable);
    EXPECT_EQ(prepared.size, qint64(1) << 30);
    EXPECT_TRUE(prepared.bytes.isEmpty());

    ASSERT_TRUE(uploadFile("firstImage"));
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(target.isFileUploading());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "File Size Not Allowed"}}));
}

struct NotRegularCase
{
    const char *name;
    // An empty path tells the test that the special file could not be made; the test then stops
    // before it picks anything.
    QString (*make)(const QString &folder); // the picked path, made in the test's folder
};

class NotRegularPickTest : public UploadTest, public ::testing::WithParamInterface<NotRegularCase>
{};

// A pick that is no regular file is refused before it is opened: opening a FIFO would wait
// for a writer on the window's thread. Should it be opened all the same, a helper thread
// plays that writer after a while, so the test fails instead of hanging.
TEST_P(NotRegularPickTest, IsRefusedWithoutBeingOpened)
{
    // The file itself is not used; it is written only to learn which folder writeFile puts files
    // in.
    const QString folder = QFileInfo(writeFile("anchor", "x")).absolutePath();
    const QString path = GetParam().make(folder);
    ASSERT_FALSE(path.isEmpty());
    picker->pickedFiles = {path};
    server.answer(profileCommand, ScriptedAnswer::json(R"({"data":"never.jpg"})"));

    std::atomic<bool> done = false;
    std::thread writer([&] {
        const QByteArray name = QFile::encodeName(path);
        // At most 300 rounds of 10 ms, about three seconds. The first 100 only wait, so the helper
        // tries to open the path from about one second on, and leaves early once done is set.
        for (int wait = 0; wait < 300 && !done; ++wait) {
            std::this_thread::sleep_for(10ms);
            if (wait < 100)
                continue; // a second to find the reader, if any
            // With O_NONBLOCK, opening a FIFO that nobody reads fails at once instead of blocking
            // the helper, and the next round tries again. Once it succeeds, closing the descriptor
            // gives a waiting reader the end of the file, and the upload can go on.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                break;
            }
        }
    });
    const bool finished = uploadFile("firstImage");
    // Set before the join so that the helper stops at its next round. The join has to come before
    // the assertion below: leaving the test with a joinable thread would end the whole program.
    done = true;
    writer.join();

    ASSERT_TRUE(finished);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(target.isFileUploading());
    EXPECT_FALSE(target.isFileSelected());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "No File Selected"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotRegularPickTest,
    ::testing::Values(NotRegularCase{"Fifo",
                                     [](const QString &folder) {
                                         const QString path = folder + "/pipe.jpg";
                                         const bool made =
                                             ::mkfifo(QFile::encodeName(path), 0600) == 0;
                                         return made ? path : QString();
                                     }},
                      NotRegularCase{"Folder",
                                     [](const QString &folder) {
                                         // The name ends in .jpg like a picture's, so the refusal
                                         // can't come from the file extension.
                                         const QString path = folder + "/album.jpg";
                                         return QDir().mkpath(path) ? path : QString();
                                     }},
                      NotRegularCase{"Device",
                                     [](const QString &) { return QStringLiteral("/dev/null"); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Files picked as pictures that are none: never sent, and said so.
struct NotAnImageCase
{
    const char *name;
    QByteArray bytes;
};

// Used by the single and the multiple upload tests. The damaged PNG has the correct eight-byte
// signature followed by 200 bytes of filler, so looking at the signature alone would let it
// through.
const std::vector<NotAnImageCase> notAnImageCases = {
    {"Empty", QByteArray()},
    {"TextNamedJpg", QByteArray("a shopping list, not a photo\n")},
    {"DamagedPng", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x')},
};

class NotAnImageTest : public UploadTest, public ::testing::WithParamInterface<NotAnImageCase>
{};

// Runs the same file through both ways in, the file upload and the gallery upload, which is why
// the same warning is expected twice. The slot and its selected flag must survive both.
TEST_P(NotAnImageTest, IsRefusedBeforeItIsSent)
{
    target.setFirstImageName("earlier.jpg");
    target.setIsFileSelected(true);
    server.answer(profileCommand, ScriptedAnswer::json(R"({"data":"never.jpg"})"));
    const QString picked = writeFile("photo.jpg", GetParam().bytes);

    picker->pickedFiles = {picked};
    ASSERT_TRUE(uploadFile("firstImage"));
    picker->pickedFiles = {picked};
    ASSERT_TRUE(
        waitForTask(::uploadImage(&target, "firstImage", PhotoSource::gallery, "profilePicture")));

    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(target.firstImageName(), "earlier.jpg");
    EXPECT_TRUE(target.isFileSelected());
    EXPECT_FALSE(target.isFileUploading());
    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{{"warning", "Not an Image"}, {"warning", "Not an Image"}}));
}

INSTANTIATE_TEST_SUITE_P(Files, NotAnImageTest, ::testing::ValuesIn(notAnImageCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(UploadRulesTest, QualityDependsOnThePickedSize)
{
    // The step lies just above 1,500,000 bytes: that size still gets quality 80, one byte more
    // gets 50.
    EXPECT_EQ(UploadRules::jpegQualityFor(1'500'000), 80);
    EXPECT_EQ(UploadRules::jpegQualityFor(1'500'001), 50);
    EXPECT_EQ(UploadRules::jpegQualityFor(0), 80);
    EXPECT_EQ(UploadRules::photoWidthFor("profilePicture"), 450);
    EXPECT_EQ(UploadRules::photoWidthFor("documents"), 800);
}

// The quality follows from the size of the picked file, not from that of the JPEG made from it.
// Each picture's size is asserted first, so that it surely falls on the intended side of the step.
TEST(UploadBytesTest, ReencodesAtTheQualityOfTheOriginalSize)
{
    const QByteArray small = imageBytes(200, 150, "PNG", true);
    ASSERT_LE(small.size(), 1'500'000);
    EXPECT_EQ(prepareUploadBytes(small), jpegAt(small, 80));

    // An uncompressed format gives a predictable size: 800 x 700 pixels at 3 bytes each are
    // 1,680,000 bytes, plus a small header.
    const QByteArray large = imageBytes(800, 700, "BMP", true); // 1.68 million bytes
    ASSERT_GT(large.size(), 1'500'000);
    EXPECT_EQ(prepareUploadBytes(large), jpegAt(large, 50));
}

TEST(UploadBytesTest, LeavesFilesThatAreNoImagesUnchanged)
{
    QByteArray notAnImage(5000, 'k');
    notAnImage.replace(0, 4, "%PDF");
    EXPECT_EQ(prepareUploadBytes(notAnImage), notAnImage);
}

// For a picture that can be re-encoded, the limit applies to the result and not to the file on
// disk. This one has 1200 x 900 x 3 = 3,240,000 bytes before and, being of one colour, far fewer
// as a JPEG.
TEST_F(UploadTest, ALargePhotoThatShrinksBelowTheLimitIsAccepted)
{
    server.answer(profileCommand, ScriptedAnswer::json(R"({"data":"shrunk.jpg"})"));
    const QByteArray photo = imageBytes(1200, 900, "BMP"); // 3.24 million bytes, flat colour
    ASSERT_GE(photo.size(), 3'000'000);
    pick(photo);

    ASSERT_TRUE(uploadFile("firstImage"));

    ASSERT_EQ(server.requestCount(), 1u);
    const QImage sent = decoded(sentPart(server.lastRequest()).body);
    EXPECT_EQ(sent.width(), 1200); // desktop files are re-encoded, not narrowed
    EXPECT_EQ(target.firstImageName(), "shrunk.jpg");
}

struct WidthCase
{
    const char *name;
    QString folder;
    int width;
};

class PhotoWidthTest : public UploadTest, public ::testing::WithParamInterface<WidthCase>
{};

// The folder decides both the address and the width. From 1600 x 1200, documents are expected at
// 800 x 600.
TEST_P(PhotoWidthTest, DevicePicturesAreNarrowedToTheFolderWidth)
{
    server.answer("common/media/" + GetParam().folder.toStdString(),
                  ScriptedAnswer::json(R"({"data":"narrow.jpg"})"));
    pick(imageBytes(1600, 1200, "PNG"));

    ASSERT_TRUE(
        waitForTask(::uploadImage(&target, "firstImage", PhotoSource::gallery, GetParam().folder)));

    const QImage sent = decoded(sentPart(server.lastRequest()).body);
    EXPECT_EQ(sent.width(), GetParam().width);
    // 1600 x 1200 keeps its shape to the nearest pixel (450 wide: 337.5 -> 338).
    EXPECT_EQ(sent.height(), qRound(GetParam().width * 0.75));
}

INSTANTIATE_TEST_SUITE_P(Folders, PhotoWidthTest,
                         ::testing::Values(WidthCase{"Profile", "profilePicture", 450},
                                           WidthCase{"Documents", "documents", 800}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(UploadTest, CameraPhotoIsNarrowedAndUploaded)
{
    server.answer(profileCommand, ScriptedAnswer::json(R"({"data":"camera.jpg"})"));
    picker->camera = true;
    // A new QImage has undefined pixels, so it is filled before use. At 900 wide it is twice the
    // profile width, so narrowing must show.
    picker->photo = QImage(900, 600, QImage::Format_RGB32);
    picker->photo.fill(Qt::gray);

    ASSERT_TRUE(
        waitForTask(::uploadImage(&target, "firstImage", PhotoSource::camera, "profilePicture")));

    EXPECT_EQ(decoded(sentPart(server.lastRequest()).body).width(), 450);
    EXPECT_EQ(target.firstImageName(), "camera.jpg");
}

struct NothingPickedCase
{
    const char *name;
    // Each case starts its own upload function, with the test's target passed in, so one test body
    // serves every way of picking.
    std::function<QCoro::Task<>(UploadTarget *)> run;
    bool camera;
    const char *warning;
};

class NothingPickedTest : public UploadTest, public ::testing::WithParamInterface<NothingPickedCase>
{};

TEST_P(NothingPickedTest, WarnsAndSendsNothing)
{
    picker->camera = GetParam().camera;
    ASSERT_TRUE(waitForTask(GetParam().run(&target)));

    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(target.isFileUploading());
    EXPECT_FALSE(target.isFileSelected());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", GetParam().warning}}));
}

// The last two cases both ask for a camera photo and differ only in the camera flag: with a camera
// but no photo the warning is about the image, without one it is about the camera.
INSTANTIATE_TEST_SUITE_P(
    Pickers, NothingPickedTest,
    ::testing::Values(
        NothingPickedCase{"FileDialog",
                          [](UploadTarget *t) { return uploadFile(t, "firstImage", "documents"); },
                          false, "No File Selected"},
        NothingPickedCase{"Gallery",
                          [](UploadTarget *t) {
                              return uploadImage(t, "firstImage", PhotoSource::gallery,
                                                 "documents");
                          },
                          false, "No Image Selected"},
        NothingPickedCase{"CameraGaveNoPhoto",
                          [](UploadTarget *t) {
                              return uploadImage(t, "firstImage", PhotoSource::camera, "documents");
                          },
                          true, "No Image Selected"},
        NothingPickedCase{"NoCamera",
                          [](UploadTarget *t) {
                              return uploadImage(t, "firstImage", PhotoSource::camera, "documents");
                          },
                          false, "No Camera Available"}),
    [](const auto &info) { return std::string(info.param.name); });

// The name goes only from the given slot, but both flags belong to the whole target and are
// cleared with it. No request is sent.
TEST_F(UploadTest, RemoveImageClearsOnlyTheSlot)
{
    target.setFirstImageName("a.jpg");
    target.setSecondImageName("b.jpg");
    target.setIsFileSelected(true);
    target.setIsFileUploading(true);

    removeImage(&target, "firstImage");

    EXPECT_EQ(target.firstImageName(), "");
    EXPECT_EQ(target.secondImageName(), "b.jpg");
    EXPECT_FALSE(target.isFileSelected());
    EXPECT_FALSE(target.isFileUploading());
    EXPECT_EQ(server.requestCount(), 0u);
}

// The uploading flag works as the lock: while it is set, prepareUploader returns false and the
// upload ends before the picker is opened.
TEST_F(UploadTest, ASecondPressWhileUploadingIsIgnored)
{
    target.setIsFileUploading(true);
    EXPECT_FALSE(prepareUploader(&target, "firstImage", "profilePicture"));
    ASSERT_TRUE(uploadFile("firstImage"));
    EXPECT_EQ(picker->picks, 0);
}

class MultiUploadTest : public MediaTest
{
protected:
    // Gives each file its own name, proof0, proof1 and so on, so that later files don't overwrite
    // earlier ones. The list is cleared first because one test calls this in a loop.
    void pickFiles(const std::vector<QByteArray> &files)
    {
        picker->pickedFiles.clear();
        for (std::size_t i = 0; i < files.size(); ++i)
            picker->pickedFiles.append(writeFile(QString("proof%1").arg(i), files[i]));
    }

    MultiUploadTarget target;
};

// Each answer serves one request, in the order given, and the two files differ in length, so a
// swapped order would show in the bodies and in the names.
TEST_F(MultiUploadTest, UploadsEachInOrderAndClearsTheFlagASecondLater)
{
    server.answerOnce(documentsCommand, ScriptedAnswer::json(R"({"data":"p1.jpg"})"));
    server.answerOnce(documentsCommand, ScriptedAnswer::json(R"({"data":"p2.jpg"})"));
    pickFiles({plainBytes(16), plainBytes(20)});

    ASSERT_TRUE(waitForTask(uploadMultipleFile(&target)));

    EXPECT_TRUE(picker->lastPickWasMultiple);
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(sentPart(server.requests()[0]).body, plainBytes(16).toStdString());
    EXPECT_EQ(sentPart(server.requests()[1]).body, plainBytes(20).toStdString());
    EXPECT_EQ(target.proofMedia(), (QStringList{"p1.jpg", "p2.jpg"}));
    // After a full success the flag is still up when the coroutine has ended and drops later, so
    // the test has to keep the event loop running to see it fall.
    EXPECT_TRUE(target.isMultiUploading());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !target.isMultiUploading(); }, 2000));
}

struct MultiStopCase
{
    const char *name;
    qsizetype secondSize;
    // In the TooLarge case the second file is refused by its size, so this answer plays no part in
    // the result.
    ScriptedAnswer secondAnswer;
    std::vector<Banner> banners;
};

class MultiUploadStopTest : public MultiUploadTest,
                            public ::testing::WithParamInterface<MultiStopCase>
{};

// The second of three files is the one that fails. The name of the first stays, the third adds
// none, and the flag is already down when the coroutine ends, without the delay of a full success.
TEST_P(MultiUploadStopTest, StopsKeepingEarlierNamesAndClearsTheFlagAtOnce)
{
    server.answerOnce(documentsCommand, ScriptedAnswer::json(R"({"data":"p1.jpg"})"));
    server.answerOnce(documentsCommand, GetParam().secondAnswer);
    pickFiles({plainBytes(16), plainBytes(GetParam().secondSize), plainBytes(30)});

    ASSERT_TRUE(waitForTask(uploadMultipleFile(&target)));

    EXPECT_EQ(target.proofMedia(), QStringList{"p1.jpg"});
    EXPECT_FALSE(target.isMultiUploading());
    EXPECT_EQ(banners.shown(), GetParam().banners);
}

INSTANTIATE_TEST_SUITE_P(Stops, MultiUploadStopTest,
                         ::testing::Values(MultiStopCase{"TooLarge",
                                                         3'000'000,
                                                         ScriptedAnswer::json("{}"),
                                                         {{"warning", "File Size Not Allowed"}}},
                                           MultiStopCase{"UploadFailed",
                                                         20,
                                                         ScriptedAnswer::error(500, "Disk full"),
                                                         {{"error", "Disk full"}}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MultiUploadTest, ACancelledDialogWarnsNoMediaSelected)
{
    // No files were given to the picker, which stands for a dialog closed without a choice.
    ASSERT_TRUE(waitForTask(uploadMultipleFile(&target)));
    EXPECT_FALSE(target.isMultiUploading());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "No Media Selected"}}));
}

// A proof that is no image stops the upload there, as a file too large does.
TEST_F(MultiUploadTest, AProofThatIsNoImageStopsTheUploadKeepingEarlierNames)
{
    for (const NotAnImageCase &c : notAnImageCases) {
        // All cases share one fixture, so requests, banners and names of the round before are
        // cleared; otherwise the exact counts below would fail from the second round on.
        server.clearRequests();
        banners.clear();
        target.setProofMedia({});
        server.answerOnce(documentsCommand, ScriptedAnswer::json(R"({"data":"p1.jpg"})"));
        pickFiles({plainBytes(16), c.bytes, plainBytes(30)});

        ASSERT_TRUE(waitForTask(uploadMultipleFile(&target))) << c.name;

        // One request means that only the first proof went up: the bad one was refused before
        // sending and the third was not tried.
        EXPECT_EQ(server.requestCount(), 1u) << c.name;
        EXPECT_EQ(target.proofMedia(), QStringList{"p1.jpg"}) << c.name;
        EXPECT_FALSE(target.isMultiUploading()) << c.name;
        EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "Not an Image"}})) << c.name;
    }
}
