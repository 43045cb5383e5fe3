// A long headless run opens thousands of links: the platform counts them all and keeps only the last few.
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

TEST(HeadlessPlatform, KeepsTheLastLinksAndCountsThemAll) {
    HeadlessPlatform platform;
    for (int n = 0; n < 10000; ++n)
        platform.openUrl("market://details?id=" + std::to_string(n));
    EXPECT_EQ(platform.urlsOpened, 10000);
    ASSERT_EQ(platform.lastUrls.size(), HeadlessPlatform::kUrlsKept);
    EXPECT_EQ(platform.lastUrls.back(), "market://details?id=9999");
    EXPECT_EQ(platform.lastUrls.front(),
              "market://details?id=" + std::to_string(10000 - HeadlessPlatform::kUrlsKept));
}
