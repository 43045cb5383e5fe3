// SVG art as pixels at a size, taken from the art kept on disk when it holds them (see ArtCache) and
// rasterised through SDL_image otherwise (and then kept there). Either way the same pixels: ARGB8888,
// exactly as SDL_image rasterises them. Safe on any thread.
#pragma once

#include <string>

class ArtCache;
struct SDL_Surface;

/// What rasterises the art, with its version and that of SDL ("SDL_image 2.6.3, SDL 2.26.5"): part of
/// every key, so pixels made by another build of them are never reused.
const std::string& svgRasteriserName();

/// The SVG file `file` at `width` x `height` pixels in ARGB8888, through `cache` when there is one;
/// null (with SDL_image's error set) when it cannot be read or rasterised.
SDL_Surface* svgPixels(const std::string& file, int width, int height, ArtCache* cache);

/// Rasterises the SVG file `file` at `width` x `height` into `cache` unless the cache holds it already
/// (or it cannot be read or rasterised: it is then said when it is drawn).
void keepSvgPixels(const std::string& file, int width, int height, ArtCache& cache);
