/*
 * Lists one member's documents and saves new or edited ones through a single form. The constructor
 * picks up the live profile controller, which supplies the title, the list filter and the member
 * id written into saved records. The picture travels apart from the form values: the upload target
 * holds its name, opening a form resets that target, and saving reads it back. The edit reference
 * in force while the form is open later decides between insert and update.
 */
#include "memberMediaController.h"

#include "app/dataModels/memberMedia.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/uploads/mediaPath.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/memberProfile/controllers/memberProfileController.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::MemberMedia;

const QString edit = QStringLiteral("EDIT");
// Edit reference of a document not stored yet; saveDocument() compares with it to choose between
// insert and update.
const QString newRecord = QStringLiteral("0");
const QString photoSlot = QStringLiteral("firstImage");
const QString folder = QStringLiteral("documents");

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// The picture field carries a pointer to the upload target, and saveDocument() reads the file name
// from that target. The form is created without a parent and handed straight to openRecordForm().
FormModel *buildDocumentForm(UploadTarget *picture)
{
    auto *form = new FormModel;
    form->add(
        field(QStringLiteral("profileImage"), QStringLiteral("Picture"), FieldKind::imageUpload)
            .set(QStringLiteral("uploadTarget"), QVariant::fromValue<QObject *>(picture))
            .set(QStringLiteral("slot"), photoSlot)
            .set(QStringLiteral("folder"), folder)
            .span(CellSpans::full()));
    form->add(field(QStringLiteral("mediaDate"), QStringLiteral("Date"), FieldKind::date)
                  .required()
                  .withValue(AppClock::today().toString(QStringLiteral("yyyy-MM-dd"))));
    form->add(
        field(QStringLiteral("remarks"), QStringLiteral("Remarks - If Any"), FieldKind::multiLine)
            .set(QStringLiteral("maxLines"), 4)
            .span(CellSpans::full()));
    return form;
}

// Null for a missing list or a row outside it: with 3 records, rows 0 to 2 give a document, while
// -1 and 3 give null. The pointer leads into the list's records, so use it before the list
// changes.
const MemberMedia *documentAt(const RecordList<MemberMedia> *documents, int row)
{
    if (!documents || row < 0 || row >= int(documents->records().size()))
        return nullptr;
    return &documents->records()[std::size_t(row)];
}

// A document's "picture" address ("" for none) and its "date" shown as "dd-MMM-y".
QVariantMap documentTexts(const MemberMedia &document, std::size_t)
{
    // The date is read from the JSON form of the record, as text. A missing date, or one that
    // cannot be converted, ends as an empty string.
    const Json written = document.toJson();
    return {
        {QStringLiteral("picture"), isMissingText(text(document.profileImage))
                                        ? QString()
                                        : prepareMediaPath(folder, text(document.profileImage))},
        {QStringLiteral("date"),
         myNowDateForUser(text(written.value("mediaDate", std::string()))).value_or(QString())}};
}
} // namespace

MemberMediaController::MemberMediaController(QObject *parent)
    : ListPageController(parent)
    , m_picture(new UploadTarget(this))
{
    // Without a registry or a live profile m_profile stays null and the title empty; the pointer
    // also clears itself when the profile is destroyed, so later uses test it.
    if (MainBinding *registry = MainBinding::instance())
        m_profile = registry->findLive<MemberProfileController>();
    if (m_profile)
        m_mediaTitle = m_profile->memberName() + QStringLiteral("'s Media");
    addTab<MemberMedia>({.title = QStringLiteral("Media"),
                         .model = "MemberMedia",
                         .sort = Json{{"mediaDate", -1}},
                         .message = "Media Entry",
                         .pageSize = 20});
    // Refers to the tab added just above, so it has to follow addTab().
    recordsOf<MemberMedia>(0)->setRowTexts(documentTexts);
}

MemberMediaController::~MemberMediaController() = default;

void MemberMediaController::onReady()
{
    // A page that reports ready again does not load a second time.
    if (m_ready)
        return;
    m_ready = true;
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

std::vector<Json> MemberMediaController::tabFilters(int) const
{
    // Without a profile the memberId condition stays in place with an empty id, instead of being
    // dropped and widening the list to other members.
    const QString memberId = m_profile ? m_profile->memberId() : QString();
    return {Json{{"memberId", memberId.toStdString()}}};
}

QString MemberMediaController::recordId(int row) const
{
    const MemberMedia *document = documentAt(recordsOf<MemberMedia>(0), row);
    return document ? text(document->id) : QString();
}

void MemberMediaController::myFormTab(int, const QString &formMode, const QString &editReference)
{
    openDocumentForm(formMode, editReference);
}

void MemberMediaController::openDocumentForm(const QString &formMode, const QString &editReference)
{
    const bool editing = formMode == edit;
    // Successive forms share one upload target, so the picture of the previous form is cleared
    // first; otherwise a new document could be saved with it.
    removeImage(m_picture, photoSlot);
    if (!editing)
        setFormEditReference(newRecord);
    const auto *documents = recordsOf<MemberMedia>(0);
    const MemberMedia *document =
        editing && documents ? documents->findById(editReference) : nullptr;
    // An edit whose record is not among the loaded rows stops here, before a form opens.
    if (editing && !document)
        return;
    RecordFormOptions options;
    options.uploads = m_picture;
    // The returned task is not awaited; a QCoro task starts at once and runs on by itself.
    options.save = [this] { saveDocument(); };
    if (!openRecordForm(0, formMode, editReference, buildDocumentForm(m_picture),
                        std::move(options)))
        return;
    // The target was emptied above and saveDocument() refuses a blank image name, so an edit that
    // keeps its picture needs the stored name put back.
    if (document && !isMissingText(text(document->profileImage))) {
        m_picture->setFirstImageName(text(document->profileImage));
        m_picture->setIsFileSelected(true);
    }
}

QCoro::Task<bool> MemberMediaController::saveDocument()
{
    const FormModel *form = currentForm();
    if (!form)
        co_return false;
    if (isMissingText(m_picture->firstImageName())) {
        myMaterialBanner(QStringLiteral("Media File is Required"), QStringLiteral("error"));
        co_return false;
    }
    Json values = form->heldValuesJson();
    // A missing key yields null here, and the type is tested before get(), which throws on
    // anything but text. Missing, non-text and blank dates all become today.
    const Json day = values.value("mediaDate", Json());
    if (!day.is_string() || isMissingText(text(day.get<std::string>())))
        values["mediaDate"] = myTodayDate().toStdString();
    Json data{{"profileImage", m_picture->firstImageName().toStdString()},
              {"memberId", m_profile ? m_profile->memberId().toStdString() : std::string()}};
    // Form values are laid over the two keys set above, so a form value with the same key wins.
    for (const auto &[key, value] : values.items())
        data[key] = value;
    Json body = tab(0)->lastQuery();
    body["useData"] = std::move(data);
    // Reference "0" gives a POST to common/insertOne; any other gives a PUT to common/updateOne
    // with the reference as useUpdateWhere.
    const QString reference = formEditReference();
    const bool adding = reference == newRecord;
    if (!adding)
        body["useUpdateWhere"] = reference.toStdString();
    co_return co_await submitForm(
        0, adding ? QStringLiteral("common/insertOne") : QStringLiteral("common/updateOne"),
        adding ? QStringLiteral("POST") : QStringLiteral("PUT"), std::move(body));
}
