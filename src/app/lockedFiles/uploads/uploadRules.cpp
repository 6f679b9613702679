/*
 * Chooses JPEG quality and picture width, and checks upload sizes, against the UploadRules
 * constants.
 */
#include "uploadRules.h"

#include "app/lockedFiles/banners/banners.h"

int UploadRules::jpegQualityFor(qint64 pickedSize)
{
    // A size exactly at the threshold still gets the normal quality.
    return pickedSize > lowQualityAboveBytes ? lowJpegQuality : normalJpegQuality;
}

int UploadRules::photoWidthFor(const QString &folder)
{
    return folder == profilePictureFolder ? profilePictureWidth : otherPictureWidth;
}

bool isFileSizeAcceptable(qint64 size)
{
    // A file of exactly the limit is refused.
    if (size < UploadRules::sizeLimitBytes)
        return true;
    myMaterialBanner("File Size Not Allowed", QStringLiteral("warning"));
    return false;
}
