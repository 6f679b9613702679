/*
 * Passes both camera questions on to the function table of the on-demand camera module, asking for
 * that table on each call.
 */
#include "cameraPhoto.h"

#include "app/lockedFiles/utils/onDemandModule.h"
#include "cameraModule.h"

namespace {
const cameraModule::Table &camera()
{
    return onDemandModule::table<cameraModule::Table>(cameraModule::moduleName,
                                                      cameraModule::entryName);
}
} // namespace

bool hasCameraDevice()
{
    return camera().hasCamera();
}

QCoro::Task<QImage> takeCameraPhoto()
{
    return camera().takePhoto();
}
