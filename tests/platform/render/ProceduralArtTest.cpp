/*
 * Tests the art made from nothing but a sprite's name, and the PNG files that can replace it.
 * StyleOf() reads family, colour and size out of the name, and Paint() draws the pixels from it.
 * Sprite::Named() takes its size from a PNG in the data folder when there is a readable one, and
 * otherwise from the painted style. The name check in ArtFile keeps odd names from becoming paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/TestWorld.h"
#include "platform/render/ArtFile.h"
#include "platform/render/ProceduralArt.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"

using namespace platform;

TEST(ProceduralArt, NamesPickTheirFamily) {
    struct Case {
        const char* name;
        ArtFamily family;
    } cases[] = {
        {"PlayerShip", ArtFamily::Ship},       {"fighter3", ArtFamily::Ship},
        {"EnemyRed", ArtFamily::Enemy},        {"ga_12", ArtFamily::Enemy},
        {"Boss7", ArtFamily::Boss},            {"BossEgg", ArtFamily::Egg},
        {"egg", ArtFamily::Egg},               {"dan_dich", ArtFamily::EnemyBullet},
        {"dandich", ArtFamily::EnemyBullet},   {"BulletLv3", ArtFamily::Bullet},
        {"Coin", ArtFamily::Coin},             {"DuiGa2", ArtFamily::Drumstick},
        {"Meteorite_big", ArtFamily::Meteorite}, {"thienthach", ArtFamily::Meteorite},
        {"congdan", ArtFamily::Pickup},        {"pow", ArtFamily::Pickup},
        {"congmang", ArtFamily::Heart},        {"BtnPlay", ArtFamily::Button},
        {"PanelSetting", ArtFamily::Panel},    {"bgr_ingame", ArtFamily::Background},
        {"battu", ArtFamily::Shield},          {"laze_boss", ArtFamily::Beam},
        {"explosion", ArtFamily::Explosion},   {"gem", ArtFamily::Gem},
        {"StarOn", ArtFamily::Star},           {"cloud1", ArtFamily::Cloud},
        {"tutorial_hand_touch", ArtFamily::Hand}, {"chande", ArtFamily::Default},
        {"gift box red", ArtFamily::Gift},     {"LuckyBox3", ArtFamily::Gift},
        {"Reward_EpicBox", ArtFamily::Gift},   {"Reward_Present2", ArtFamily::Pickup},
        {"lucky wheel ring yellow", ArtFamily::Wheel},
        {"fighter gold", ArtFamily::Ship},     {"boss gold", ArtFamily::Boss},
        {"bullet gold", ArtFamily::Bullet},    {"Reward_gold", ArtFamily::Coin},
        {"card gold", ArtFamily::Default},
        {"mega", ArtFamily::Default},          {"", ArtFamily::Default},
    };
    // The table fixes which word wins and where words end. "BossEgg" is an egg and "laze_boss" a
    // beam, although both hold "boss". "chande" contains "hand" and "mega" contains "ga", yet
    // neither matches inside a longer word. "gold" means a coin in "Reward_gold", but gives way to
    // "fighter", "boss" and "bullet", and "card gold" stays Default.
    for (const auto& c : cases) {
        EXPECT_EQ(ProceduralArt::StyleOf(c.name).family, c.family)
            << c.name << " drew as " << ProceduralArt::FamilyName(ProceduralArt::StyleOf(c.name).family);
    }
}

TEST(ProceduralArt, ColourWordsTintAndOtherNamesStillDiffer) {
    // Two different colour words lead to one tint here, and letter case and underscores do not
    // matter.
    EXPECT_EQ(ProceduralArt::StyleOf("EnemyRed").main, ProceduralArt::StyleOf("enemy_do").main);
    EXPECT_NE(ProceduralArt::StyleOf("EnemyRed").main, ProceduralArt::StyleOf("EnemyBlue").main);
    // Without a colour word the rest of the name varies the tint, so numbered siblings can be told
    // apart.
    EXPECT_NE(ProceduralArt::StyleOf("enemy1").main, ProceduralArt::StyleOf("enemy2").main);
    EXPECT_NE(ProceduralArt::StyleOf("thing_a").main, ProceduralArt::StyleOf("thing_b").main);
    EXPECT_EQ(ProceduralArt::StyleOf("x").main, ProceduralArt::StyleOf("x").main);
}

TEST(ProceduralArt, PaintsAShapeNotABlock) {
    for (const char* name : {"PlayerShip", "EnemyRed", "Coin", "egg", "BtnPlay", "hand", "gift box", "whatever"}) {
        ArtImage img = ProceduralArt::Paint(name);
        auto style = ProceduralArt::StyleOf(name);
        ASSERT_EQ(img.width, style.width);
        ASSERT_EQ(img.pixels.size(), static_cast<size_t>(img.width * img.height * 4));
        int opaque = 0, clear = 0;
        // Pixels are four bytes with alpha last, so the walk starts at 3. Alpha from 1 to 200, as
        // on soft edges, counts as neither opaque nor clear.
        for (size_t i = 3; i < img.pixels.size(); i += 4) {
            if (img.pixels[i] > 200) ++opaque;
            if (img.pixels[i] == 0) ++clear;
        }
        int total = img.width * img.height;
        // For a drawing of 160 x 160, or 25600 pixels, this asks for more than 5120 opaque ones
        // and, unless it is a button, more than 512 clear ones.
        EXPECT_GT(opaque, total / 5) << name;
        if (style.family != ArtFamily::Button) {
            EXPECT_GT(clear, total / 50) << name;  // has an outline
        }
    }
    // The drawing is the same every time.
    EXPECT_EQ(ProceduralArt::Paint("Meteorite").pixels, ProceduralArt::Paint("Meteorite").pixels);
}

TEST(ArtFile, APngOverrideSizesTheSpriteAndUnsafeNamesNeverReachTheDisk) {
    testing_support::TestWorld w;
    std::string dir = testing::TempDir() + "vexora_art";
    std::filesystem::create_directories(dir + "/sprites");
    {
        // A PNG header is enough for the size: signature, then IHDR with 40 x 30.
        std::ofstream f(dir + "/sprites/Coin.png", std::ios::binary);
        // Eight bytes of signature, the chunk length 13, the type IHDR, then width and height as
        // four-byte big-endian numbers: 24 bytes and no pixel data at all.
        const unsigned char h[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                     'I', 'H', 'D', 'R', 0, 0, 0, 40, 0, 0, 0, 30};
        f.write(reinterpret_cast<const char*>(h), sizeof h);
        std::ofstream bad(dir + "/sprites/Broken.png");
        bad << "not a picture";
    }
    // Both streams closed with the block above, so the bytes are on disk before the first lookup.
    // The data folder is shared state and is put back at the end; the checks are all EXPECT, so a
    // failed one does not skip that.
    std::string saved = Resources::dataDir();
    Resources::SetDataDir(dir);
    Sprite coin = Sprite::Named("Coin");
    EXPECT_EQ(coin.rect.width, 40);
    EXPECT_EQ(coin.rect.height, 30);
    // An unreadable file is logged and the painted style's size is used instead.
    EXPECT_EQ(Sprite::Named("Broken").rect.width, ProceduralArt::StyleOf("Broken").width);
    EXPECT_TRUE(w.LogContains("is not a readable PNG"));

    for (const char* bad : {"../etc/passwd", "/abs", "a//b", "semi;colon", "new\nline", "sprites/../Coin"})
        EXPECT_FALSE(ArtFile::IsSafeName(bad)) << bad;
    // A single slash for a subfolder, spaces and parentheses are allowed.
    EXPECT_TRUE(ArtFile::IsSafeName("ui/Btn_Play (2)"));
    EXPECT_FALSE(ArtFile::PngPath("../vexora_art/sprites/Coin"));
    Resources::SetDataDir(saved);
}
