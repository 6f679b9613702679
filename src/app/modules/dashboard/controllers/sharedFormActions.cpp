/*
 * Wraps texts as drop-down items and ties the picture actions of record forms to one image slot.
 */
#include "sharedFormActions.h"

#include "app/lockedFiles/uploads/mediaUploads.h"

namespace {
// Upload and removal must name the same slot, or the remove button would miss the uploaded
// picture.
const QString firstImage = QStringLiteral("firstImage");
} // namespace

QVariant stringDropdownItem(const QString &text)
{
    return QVariant(text);
}

QVariantList stringDropdownItems(const QStringList &texts)
{
    QVariantList items;
    for (const QString &text : texts)
        items.append(stringDropdownItem(text));
    return items;
}

bool profilePictureUploadAction(UploadTarget *target)
{
    return prepareUploader(target, firstImage, QStringLiteral("profilePicture"));
}

void firstImageRemoveAction(UploadTarget *target)
{
    removeImage(target, firstImage);
}
