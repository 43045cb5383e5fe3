/*
 * Finds clips by list position or by phrase text and has the engine play them at the camera. awake
 * publishes the instance; start then fills the phrase map from ml_Frace, so a phrase asked for
 * before that plays nothing.
 */
#include "game/common/C_Sound.h"

#include "engine/Engine.h"

C_Sound* C_Sound::Instance = nullptr;

const char* C_Sound::textOf(GameName name) {
    switch (name) {
    case GameName::fifthStart: return "fifthStart";
    case GameName::fifthEnd: return "fifthEnd";
    case GameName::memories: return "memories";
    case GameName::numbers: return "numbers";
    case GameName::circls: return "circls";
    case GameName::para: return "para";
    }
    return "";
}

// Clears the pointer only while it still names this object, because a later player may have taken
// it over in awake.
C_Sound::~C_Sound() {
    if (Instance == this) Instance = nullptr;
}

void C_Sound::awake() {
    object().keepOnSceneLoad();
    Instance = this;
}

void C_Sound::start() {
    for (int v = 0; v <= 5; ++v)
        if (v < static_cast<int>(ml_Frace.size())) md_GameFrasa[textOf(static_cast<GameName>(v))] = ml_Frace[v];
}

void C_Sound::f_PlayAudio(GameName name) {
    auto found = md_GameFrasa.find(textOf(name));
    if (found != md_GameFrasa.end()) engine().playAtCamera(found->second);
}

float C_Sound::f_PlayAudioAtPoint(int number) {
    // A number outside the list plays nothing and reports a length of 0.
    if (number < 0 || number >= static_cast<int>(ml_Name.size())) return 0.0f;
    float length = ml_Name[number].length;
    engine().playAtCamera(ml_Name[number]);
    return length;
}

void C_Sound::f_PlayName() { engine().playAtCamera(Name); }

void C_Sound::playEffect(Effect effect, float volume) {
    const int index = static_cast<int>(effect);
    // Instance is tested first because the list's size is read through it.
    if (!Instance || index < 0 || index >= static_cast<int>(Instance->ml_Effects.size())) return;
    Instance->engine().playAtCamera(Instance->ml_Effects[index], volume);
}
