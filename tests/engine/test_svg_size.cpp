// SVG sizes: the root tag's width and height attributes, in the forms the art and editors write them.
#include "engine/AssetLoader.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct SizeCase {
    const char* tag;
    int width, height; ///< 0: the read must fail
};

TEST(SvgSize, ReadsWidthAndHeightOfTheRootTagOnly) {
    ScratchFolder folder("svg-size");
    const std::string file = folder / "case.svg";
    for (const SizeCase& c : {
             SizeCase{"<svg width=\"120\" height=\"80\">", 120, 80},
             SizeCase{"<svg\twidth = ' 12.6 px '\n height='7px'>", 13, 7},
             SizeCase{"<svg stroke-width=\"3\" width=\"40\" height=\"50\">", 40, 50}, // not the stroke's
             SizeCase{"<svg data-width=\"3\" height=\"50\">", 0, 0},
             SizeCase{"<svg width=\"40mm\" height=\"50\">", 0, 0},                   // not pixels
             SizeCase{"<svg viewBox=\"0 0 40 50\">", 0, 0},
             SizeCase{"<svg width=\"40\"><rect height=\"50\"/>", 0, 0}, // after the root tag
             SizeCase{"<svg width=\"40\" height=\"50\"", 40, 50},       // a tag cut short
         }) {
        std::ofstream(file, std::ios::binary) << c.tag;
        int width = 0, height = 0;
        if (c.width == 0) {
            EXPECT_THROW(readImageSize(file, width, height), AssetError) << c.tag;
            continue;
        }
        EXPECT_NO_THROW(readImageSize(file, width, height)) << c.tag;
        EXPECT_EQ(width, c.width) << c.tag;
        EXPECT_EQ(height, c.height) << c.tag;
    }
}

} // namespace
