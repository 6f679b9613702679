#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class UploadTarget;

// Small actions that record forms of several features share with the business form.

// A drop-down item whose value is the text and which shows the text.
QVariant stringDropdownItem(const QString &text);
// The items of these texts, in order.
QVariantList stringDropdownItems(const QStringList &texts);

// The tap of an empty image area of a record form: the pick-and-upload of the form's first
// image into "profilePicture". True when the caller is to offer camera or gallery.
bool profilePictureUploadAction(UploadTarget *target);
// The remove button of a shown image of a record form: forgets the first image.
void firstImageRemoveAction(UploadTarget *target);
