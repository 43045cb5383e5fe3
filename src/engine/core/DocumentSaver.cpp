#include "engine/core/DocumentSaver.h"

#include "engine/DocumentStore.h"
#include "engine/Engine.h"

void DocumentSaver::saveWritten(double now) {
    if (!store_.dirty() || now < nextAttempt_) return;
    if (store_.save()) {
        if (failureReported_) engine_.log(what_ + ": saved again");
        failureReported_ = false;
        return;
    }
    nextAttempt_ = now + 1.0; // a failing disk is retried once a second, not every frame
    if (!failureReported_) {
        failureReported_ = true;
        engine_.logError(what_ + ": could not save; the game keeps the rounds and tries again");
    }
}
