// The array wrapper of the side files: the engine's serializer writes objects, not bare
// arrays, so a list is stored as {"Items": [...]}. Reading merges the file onto the list the
// caller already holds (the authored one) entry by entry, at every depth: an entry the file
// lacks keeps its authored value and an entry past the authored length is dropped, so an
// older or newer file never changes how many doctors, items or goals the game has.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/fields.h"
#include "platform/data/json.h"

namespace sw {

struct JsonHelper {
    template <class T>
    static std::string ToJson(const std::vector<T>& items) {
        Wrapper<T> w{items};
        return json::ToJson(w);
    }

    // Overlays `text` onto `items`. False (and `items` unchanged) when the text does not
    // parse, is not the wrapper, or holds a value of the wrong kind. `sameShape` tells
    // whether the file had exactly the authored lengths and keys.
    template <class T>
    static bool FromJson(std::string_view text, std::vector<T>& items, bool* sameShape = nullptr,
                         std::string* error = nullptr) {
        Json file;
        if (!json::Parse(text, file, error)) return false;
        if (!file.is_object() || !file.contains("Items") || !file["Items"].is_array()) {
            if (error) *error = "/: not an object with an \"Items\" array";
            return false;
        }
        Wrapper<T> w{items};
        Json merged = json::ToTree(w);
        bool same = true;
        Merge(merged["Items"], file["Items"], same);
        if (!json::OverlayTree(merged, w, error)) return false;
        items = std::move(w.Items);
        if (sameShape) *sameShape = same;
        return true;
    }

  private:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        static void Describe(RecordBuilder<Wrapper>& r) {
            r.template field<&Wrapper::Items>("Items");
        }
    };

    static void Merge(Json& base, const Json& over, bool& same) {
        if (base.is_object() && over.is_object()) {
            for (auto it = base.begin(); it != base.end(); ++it) {
                const auto found = over.find(it.key());
                if (found == over.end())
                    same = false;
                else
                    Merge(it.value(), *found, same);
            }
            return;
        }
        if (base.is_array() && over.is_array()) {
            if (base.size() != over.size()) same = false;
            for (size_t i = 0; i < base.size() && i < over.size(); ++i)
                Merge(base[i], over[i], same);
            return;
        }
        // A scalar, or a value of another kind, which the overlay then refuses.
        base = over;
    }
};

}  // namespace sw
