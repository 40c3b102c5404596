// What the four tutorial screens show, authored with the tutorial scene.
#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

struct Sprite_List {
    SpriteRef icon;
    static void Describe(RecordBuilder<Sprite_List>& c) { c.field<&Sprite_List::icon>("icon"); }
};

// Doctors and their badges; entry i of every list belongs together.
struct Screen1 {
    Ref<Object> parent;
    std::vector<std::string> Titles, descriptions;
    Ref<Image> doctorImg, badgeImg;
    std::vector<Sprite_List> doctors, badges;
    static void Describe(RecordBuilder<Screen1>& c);
};

// The customization demo: hair, glasses, stethoscope, lab coat.
struct Screen2 {
    Ref<Object> parent;
    std::vector<std::string> Titles, description;
    Ref<Object> hairBtn, glassesBtn, stethescopeBtn, labcoatBtn;
    Ref<Object> selected_img;
    Ref<Image> hair_img, glasses_img, stethescope_img, labcoat_img;
    Ref<Image> option1, option2, option3;
    Ref<Image> option1_icon, option2_icon, option3_icon;
    // Entry 0 the plain look, 1..3 the options shown.
    std::vector<Sprite_List> hairs, glasses, stethescope, labcoat;
    SpriteRef default_sp, selected_sp;
    static void Describe(RecordBuilder<Screen2>& c);
};

// The departments.
struct Screen3 {
    Ref<Object> parent;
    std::vector<std::string> departmentNames, descriptions;
    Ref<Image> departmentImg;
    Ref<Text> departmentName_txt;
    std::vector<Sprite_List> department_sprites;
    static void Describe(RecordBuilder<Screen3>& c);
};

// The closing screen with its video.
struct Screen4 {
    Ref<Object> parent;
    std::string title, description;
    static void Describe(RecordBuilder<Screen4>& c);
};

}  // namespace sw
