#pragma once

#include <QCoro/QCoroTask>
#include <QImage>

// Qt Multimedia behind the on-demand module "kovanta_camera", loaded at the first camera
// question: the media libraries (and the sound libraries under them) stay out of start-up.
namespace cameraModule {

inline constexpr char moduleName[] = "kovanta_camera";
inline constexpr char entryName[] = "kovantaCamera";

struct Table
{
    // Whether the system has any camera.
    bool (*hasCamera)();
    // One still picture from the default camera (see cameraPhoto.h).
    QCoro::Task<QImage> (*takePhoto)();
};

} // namespace cameraModule
