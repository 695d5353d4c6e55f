/*
 * Loads widget fields from JSON and checks that good values arrive and bad ones are refused.
 * Components are made by type name through the registry, as loaded data would name them, and then
 * filled by Load. Setters and loading treat a value out of range differently: a setter pulls it
 * back into range, while loading throws a FieldError that names the field. The refusals are rows
 * of one table, run by a single parameterised test.
 */
#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/TextLabel.h"

using namespace engine;

namespace {

class WidgetFields : public uitest::UiTest {
protected:
    // Looks the type up by its registered name and puts the component on a new object of that same
    // name. The caller gets the base class back and casts it unchecked, so the name must match the
    // type in the cast.
    Component& Add(const char* type) {
        const TypeInfo* info = TypeRegistry::Find(type);
        EXPECT_NE(info, nullptr) << type;
        return Make(type).AddComponent(*info);
    }
};

TEST_F(WidgetFields, LoadTheirLookFromTheScene) {
    auto& label = static_cast<TextLabel&>(Add("TextLabel"));
    // The colour has three numbers, so alpha is filled in as 1.
    Load(label, Json::parse(R"({"text": "6/18", "color": [1, 0.92, 0.016], "fontSize": 24})"));
    EXPECT_EQ(label.text(), "6/18");
    EXPECT_EQ(label.color(), (Color{1, 0.92f, 0.016f, 1}));
    EXPECT_EQ(label.fontSize(), 24);

    auto& image = static_cast<Image&>(Add("Image"));
    Load(image, Json::parse(R"({"sprite": "Icons/Coal", "color": [0, 0, 0, 0.5], "fillAmount": 0.25})"));
    EXPECT_EQ(image.sprite().name, "Icons/Coal");
    EXPECT_EQ(image.alpha(), 0.5f);
    EXPECT_EQ(image.fillAmount(), 0.25f);
    // A null clears the sprite that the load above has set.
    Load(image, Json::parse(R"({"sprite": null})"));
    EXPECT_FALSE(image.sprite());

    auto& outline = static_cast<Outline&>(Add("Outline"));
    Load(outline, Json::parse(R"({"outlineMode": "OutlineVisible", "outlineColor": [0, 1, 0, 1], "outlineWidth": 4})"));
    EXPECT_EQ(outline.outlineMode(), OutlineMode::OutlineVisible);
    EXPECT_EQ(outline.outlineColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(outline.outlineWidth(), 4);
}

TEST_F(WidgetFields, SettersKeepValuesInRange) {
    auto& image = static_cast<Image&>(Add("Image"));
    // The setter turns 1.5 into 1, whereas the same number in a loaded field is an error, as the
    // FillAboveOne row shows.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0);

    auto& outline = static_cast<Outline&>(Add("Outline"));
    // The flag is cleared first, so finding it set afterwards proves that SetOutlineWidth raised
    // it, even for a width that was pulled back from -3 to 0.
    outline.ClearRefresh();
    outline.SetOutlineWidth(-3);
    EXPECT_EQ(outline.outlineWidth(), 0);
    EXPECT_TRUE(outline.needsRefresh());
}

struct BadField {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* type;
    const char* fields;
    // The path of the refused field, with a leading slash.
    const char* where;
    // A part of the error text; the rest of the wording may change freely.
    const char* message;
};

class BadWidgetFields : public WidgetFields, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadWidgetFields, AreRefusedNamingTheField) {
    const BadField& c = GetParam();
    Component& widget = Add(c.type);
    try {
        Load(widget, Json::parse(c.fields));
        // Reached only when Load accepts the bad value. An exception of another type passes the
        // catch below and fails the test as well.
        FAIL() << "loaded";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.where(), c.where);
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// A new row is all that a new refusal needs; the last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWidgetFields,
    ::testing::Values(
        BadField{"FillAboveOne", "Image", R"({"fillAmount": 1.5})", "/fillAmount", "from 0 to 1"},
        BadField{"SpriteNotAPath", "Image", R"({"sprite": 7})", "/sprite", "expected the path of a sprite"},
        BadField{"NegativeFontSize", "TextLabel", R"({"fontSize": -1})", "/fontSize", "0 or more"},
        BadField{"TextNotAString", "TextLabel", R"({"text": 5})", "/text", "expected a string"},
        BadField{"GroupAlphaAboveOne", "CanvasGroup", R"({"alpha": 2})", "/alpha", "from 0 to 1"},
        BadField{"NegativeSize", "RectTransform", R"({"sizeDelta": [-1, 5]})", "/sizeDelta", "must not be negative"},
        BadField{"UnknownOutlineMode", "Outline", R"({"outlineMode": "Glow"})", "/outlineMode", "\"Glow\""},
        BadField{"NegativeOutlineWidth", "Outline", R"({"outlineWidth": -2})", "/outlineWidth", "0 or more"},
        BadField{"UnknownRenderMode", "Canvas", R"({"renderMode": "Sideways"})", "/renderMode", "\"Sideways\""},
        BadField{"InteractableNotABoolean", "Button", R"({"interactable": 1})", "/interactable", "expected a boolean"}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
