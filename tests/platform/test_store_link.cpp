// Store links on a machine without a store app open the store's web page for the same target.
#include "platform/common/StoreLink.h"

#include <gtest/gtest.h>

TEST(StoreLink, MarketLinksBecomeTheStoresWebPages) {
    const std::string host = "https://play.google.com";
    struct Case {
        const char* link;
        const char* web;
    };
    const Case cases[] = {
        {"market://details?id=game.brainwheel",
         "https://play.google.com/store/apps/details?id=game.brainwheel"},
        {"market://search?q=pub:Bright+Sparks+Games",
         "https://play.google.com/store/search?q=pub:Bright+Sparks+Games"},
        {"market://dev?id=Bright+Sparks+Games",
         "https://play.google.com/store/apps/dev?id=Bright+Sparks+Games"},
        {"https://example.org/page", "https://example.org/page"}, // not a store link: as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(storeWebLink(c.link, host), c.web) << c.link;
    EXPECT_EQ(storeWebLink("market://details?id=x", "https://play.google.com/"),
              "https://play.google.com/store/apps/details?id=x");
    // Without a web site in the settings the link is left for the system to try.
    EXPECT_EQ(storeWebLink("market://details?id=x", ""), "market://details?id=x");
}
