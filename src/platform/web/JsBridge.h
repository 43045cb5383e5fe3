// The functions of the web backend's JavaScript library (library_brainwheel.js, and
// library_brainwheel_draw.js for drawing). Strings are UTF-8; those returned were allocated with malloc
// and are the caller's to free. Sizes are canvas pixels.
#pragma once

extern "C" {
// Drawing
int bw_gl_open(void);
int bw_max_texture_size(void);
/// Clears the canvas to black and draws quads of 4 vertices (20 bytes each: x, y, u, v as floats, then
/// r, g, b, a as bytes) in runs of (texture id, first quad, quad count, clip): clip 0 is the clip
/// rectangle (the frame), 1 the band above it and 2 the band below it, each the canvas's width.
void bw_draw(int width, int height, const void* vertices, int vertexBytes, const int* runs, int runCount,
             int clipX, int clipY, int clipWidth, int clipHeight);
/// Starts rasterising an image file at width x height pixels; returns its texture id.
int bw_texture_load(const char* file, int width, int height);
/// 0 loading, 1 ready, 2 failed.
int bw_texture_state(int id);
void bw_texture_free(int id);

// Text, drawn with the canvas's own text drawing in the game's fonts
float bw_text_measure(const char* text, float size, int bold);
void bw_text_begin(int width, int height);
/// One run, white; with `outline` > 0 its glyphs are stroked that many pixels wide past their edges too.
void bw_text_run(const char* text, float x, float baseline, float size, int bold, float outline);
/// The block drawn since bw_text_begin as a texture; returns its id.
int bw_text_end(void);
/// Goes up when a font arrived late (texts drawn before it should be drawn again).
int bw_fonts_generation(void);

// Sound
int bw_audio_load(const char* file);
void bw_audio_play(int id, float volume);
int bw_audio_running(void);

// Services
char* bw_storage_get(const char* key);
int bw_storage_set(const char* key, const char* value);
void bw_storage_remove(const char* key);
int bw_open_url(const char* url);
void bw_keep_screen_on(void);
/// Calls bw_idle_run when the page is next idle (within two seconds at the latest).
void bw_when_idle(void);
/// Puts a text in the page's live region, which screen readers say.
void bw_announce(const char* text);
/// The page speaks the game's language ("ru") from now on, and in the next visit's loading screen.
void bw_page_language(const char* language);
/// Whether a language's own assets ("ru") are under the assets folder `root`: 0 yes (or it has none of
/// its own), 1 on their way (the page fetches them), 2 they cannot come.
int bw_language_assets(const char* language, const char* root);
/// The browser's preferred languages (navigator.languages), colon-separated; the caller frees it.
char* bw_language(void);
void bw_watch_back(void);
int bw_back_presses(void);
/// Writes up to `most` changes of the pads' buttons since the last call as pairs (button, down), the
/// button numbered as PadButton; returns how many.
int bw_pad_changes(int* changes, int most);
/// 1 when the tab has a page from before the game's to go back to.
int bw_can_leave(void);
void bw_leave(void);
void bw_log(const char* line, int error);
void bw_trace(const char* line);
void bw_frame_drawn(double milliseconds);
double bw_now(void);
void bw_fail(const char* message);
/// The first scene is built: the page starts the game at once, or on the player's first touch.
void bw_game_loaded(void);
/// 1 once the page lets the game's frames run.
int bw_game_may_play(void);
}
