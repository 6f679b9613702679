/*
 * Loads TLS support once on a worker and lets requests wait for it through one shared promise.
 * tlsLoaded() hands out its future and starts the loading itself, unless holdTlsLoading() came
 * first: then the future finishes only after a call of startTlsLoading().
 */
#include "tlsLoading.h"

#include "app/lockedFiles/utils/runAside.h"

#include <QPromise>
#include <QSslConfiguration>
#include <QSslSocket>
#include <memory>

namespace {
struct TlsLoading
{
    TlsLoading() { promise->start(); }

    std::shared_ptr<QPromise<void>> promise = std::make_shared<QPromise<void>>();
    bool held = false;
    bool started = false;
};

TlsLoading &loading()
{
    static TlsLoading state;
    return state;
}
} // namespace

void holdTlsLoading()
{
    loading().held = true;
}

void startTlsLoading()
{
    TlsLoading &state = loading();
    if (state.started)
        return;
    state.started = true;
    // The worker's own reference keeps the promise alive until finish() has run.
    runAside([promise = state.promise] {
        // Both load under Qt's own locks; the default configuration is what a request reads.
        if (QSslSocket::supportsSsl())
            QSslConfiguration::defaultConfiguration();
        promise->finish();
    });
}

QFuture<void> tlsLoaded()
{
    TlsLoading &state = loading();
    if (!state.held)
        startTlsLoading();
    return state.promise->future();
}
