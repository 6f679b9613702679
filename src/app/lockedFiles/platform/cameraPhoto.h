#pragma once

#include <QCoro/QCoroTask>
#include <QImage>

// Whether the system has a camera at all.
bool hasCameraDevice();
// One still picture from the system's default camera through Qt Multimedia; a null image
// when there is no camera or it gives no picture within a few seconds.
QCoro::Task<QImage> takeCameraPhoto();
