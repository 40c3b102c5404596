/*
 * Holds the ids and texts of the four reminder series as constant tables. NotificationsManager
 * picks a set of tables by category name, takes the number of ids as the length of the series and
 * walks the three lists with one shared index, so position alone ties an id to its title and body.
 * That index is not checked against the title and body lists, so the three lists of a series must
 * stay equally long. Ids must also differ between series, because the scheduler cancels what is
 * already scheduled under an id before sending under it.
 */
#include "services/notification_messages.h"

namespace sw {

// One text a line, never split: each is compared with what the player sees.
// clang-format off
const std::vector<int> Morning::ids = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210};
// Index 3, for example, is id 204 with the "Free , Free , Free" title and the body about free
// rewards, sent 3, 13, 23 and so on days after the install date. Reordering one list alone would
// pair titles with the wrong bodies.
const std::vector<std::string> Morning::titles = {
    "【🌅】Hello, Doctor!【🌅】",
    "✯----- 🌄 Morning, Surgeon! 🐓-----✯",
    "\u200E˚✧[ 🍳 Breakfast ]✧˚",
    "⋆༺ [ Free , Free , Free ] ༻⋆",
    "‿୨ \"Are You Up?\" ☕୧‿",
    "[◉‿◉] Up from Sweet Dreams?",
    "⚛》Morning Alert 🚨《⚛",
    "◝(ᵔᵕᵔ)◜Up Surgeon? 👀",
    "😲 Morning Surprise ❗❗ 🎁 💫",
    "🕊️ Free Morning Gift 👇",
};
// The comma after each entry matters. Adjacent string literals join into one, so a lost comma
// still compiles but leaves nine bodies, shifts the later ones by a title and makes index 9 read
// past the end.
const std::vector<std::string> Morning::notifications = {
    "┈ ⋞ 〈 GOOD MORNING 👋 〉 ⋟ ┈\n🫖 ☕  🩺 🩺 🩺  ☕ 🫖",
    "👉👉👉   (っ-,-)つ☕   👈👈👈\nTime to show your surgical skills 🎯",
    "Your first operation of the day awaits! 🩺\n🍞  🥚  🍞  🥚  🍞  🥚\n💉  💊 💉  💊 💉  💊",
    "The sun is up, so are your free rewards! 👑\n🥖🍞🥪🥯🥛🧈",
    "Your tools 🧰 are ready, are you ❓",
    "Time to wake up 👀 patients won’t heal themselves!\n🤔 🧐 💉 💉 \n🩹 🩹 🩹 🤓",
    "Patients are calling 📢 your Name!\n🗣️ 📲 🗣️",
    "Better start the surgery before the patients lose patience!\n💀 😠 😡 👿 😈\n😫 😫 😫 😫 😫",
    "Free daily reward is ready—come and get it!\n◝(ᵔᗜᵔ)◜👉 🎁 🎟 🎉 🎀",
    "🎁 just for you—go go go claim it!  \nദ്ദി(˵ •̀ ᴗ - ˵ )\n🥳 📦 🎨 🖼️",
};

// A later run finds what an earlier one scheduled by these numbers alone. If an id is changed or
// dropped, the notification scheduled under the old number is no longer cancelled here and keeps
// repeating beside the new one.
const std::vector<int> Lunch::ids = {301, 302, 303, 304, 305, 306, 307, 308, 309, 310};
const std::vector<std::string> Lunch::titles = {
    "౨🍽️ Lunch Time!ৎ",
    "Snack Attack! 🍿🍫＼(^_^ )",
    "𒆜Lunch break Over!𒆜 -ˋˏ✄┈┈ 🎬",
    "༺ Feeling full? ༻",
    "༻ Lunch is Here! ༺",
    "(っ˘ڡ˘ς) Time to Munch!",
    "🏃🏃\u200D♀️🏃 Quick Bite! ⏰",
    "𓌉◯𓇋 Lunch Break!",
    "Fun Break Time!",
    "Feeding Time!",
};
const std::vector<std::string> Lunch::notifications = {
    "Fuel your brain and belly! 🍔🧠 Surgery time awaits!\n(っ˘ڡ˘ς) 🥤🥗🍔🍗🍟🥓",
    "*꒦ິ꒳Grab a snack, let the scalpel do its work! 🍔🔪\n🍟🍟🍪🍪🍡🍭",
    "≽^• \"Full belly, full 🧠—time to get back to surgery! • ྀི≼\n♻️ ♻️  ♻️ ♻️ ♻️\n↩️ ↩️ ↩️ ↩️ ↩️",
    "( •̯́ ₃ •̯̀)  Let’s feel the thrill of surgery!\n🥼🥼💊💊💉💉\nـــــــــﮩ٨ـ 🩺🩺🩺",
    "Let’s munch and then crunch through surgeries!\n🍴🍲 🥪 🍴🍲 🥪 🍴🍲 🥪\n🌮 🍵 🍨 🧃 🌮 🍵 🍨 🧃",
    "Eat fast, surgeries need your sharp skills!\n💊💊💊 ◝(ᵔᵕᵔ)◜ 🍔 🍔🍔\n💉💉💉 ◝(ᵔᵕᵔ)◜🌭 🌭 🌭",
    "Get your food, then get your scalpel on!\n◦°˚\\(*❛‿❛)/˚°◦ °🥂⋆.ೃ👩🏻\u200D⚕️࿔*:･\n◦°˚\\(*❛‿❛)/˚°◦ °🥂⋆.ೃ🥼࿔*:･",
    "Fill your stomach, then let’s fix those patients!\n💉➴➵➶➴➵➶➴➵➶💊\n    👩🏻\u200D⚕️➵➶➴➵➶➴➵🥼\n       🏥 ➶➴➵➶➴🚑\n           🩺➴➵➶🩹",
    "Eat up, then let’s get back to the surgical adventure!\n💖💖 🌮🍕🥪 💖💖\n 🏞 🏞  💊💊💊  🏞 🏞",
    "We’ve got plenty of surgeries to handle!\n ╔════. ■.═════════════════╗\n  💊🍞💉🥙 💊🍞💉🥙 💊🍞💉🥙\n  💊🍞💉🥙 💊🍞💉🥙 💊🍞💉🥙\n  💊🍞💉🥙 💊🍞💉🥙 💊🍞💉🥙\n ╚═════════════════.■ .════╝",
};

// The length of this list is also the length of the cycle. With an eleventh id, day 12 would move
// from index 2 (12 % 10) to index 1 (12 % 11), and the repeat would become eleven days.
const std::vector<int> Dinner::ids = {401, 402, 403, 404, 405, 406, 407, 408, 409, 410};
const std::vector<std::string> Dinner::titles = {
    "「 ✦ Chicken Dinner! ✦ 」",
    "🍴✨[Dinner Time!]✨🍴",
    "⋆🍕⚙️[Dinner Feast]⚙️🍕⋆",
    "🌟🥗Scalpel & Stews🥗🌟",
    "⎺⟡🍗 Platter 🍗⟡⎺",
    "⚡🍝⚡DINNER DASH⚡🍝⚡",
    "⤷🍜 Learning-Fest 🍜⤶",
    "🌙 [Dinner Drama!] 🍿🎥",
    "🎯🍲[Dinner Goals!]🍲🎯",
    "🍴[Dinner Dilemma]👻",
};
const std::vector<std::string> Dinner::notifications = {
    "Dinner’s cooking, but surgeries are waiting for you!\n༼ つ ◕_◕ ༽つ💊🌡️🩹💉🩺",
    "⌜ 🍲 Hungry for pizza's? 🍕\n⌞ Your patients are waiting!\n🍖♨️🔥🥩🥓🍳\n💊💉💊💉💊💉",
    "🍽️ Surgery’s waiting—can you finish before it’s too late?\n🚑   🏥   💊\n🌆   👀   🔥\n💉    🩺   🩹",
    "🌙 Dinner’s done, but the surgery’s not!\n🎯 Let’s fix them before bedtime! 😴🛌",
    "Simple Logic\nSurgery > Dinner (for now)!",
    "🍴 Plates are full 🍛🍛🍛\n⏰ Time to munch and crunch through surgeries!",
    "Dinner’s done, but the surgeries are ready!\n🚑   🚑  🚑\n🚨   🚨   🚨\n✨  💫  ✨",
    "╭🌟✵💊✵🌟╮\n🍔 Patient skipped dinner for you—time to operate!\n╰🌟✵💊✵🌟╯",
    "Let those patients steal your leftovers!\n🍖➶🍗➶🍕➶🍔➶🍟\n🍗➶🍖➶🍟➶🍕➶🍔\n🍔➶🍟➶🍗➶🍖➶🍕",
    "🤒 Patients are restless—handle them now! 🤒\n🛌  🩸  💉\n🛌  🩸  💉\n👀  👀 👀",
};

// This series is also the fallback for a category name that SeriesOf does not know, so a misspelt
// name would reschedule these ids.
const std::vector<int> Generic1::ids = {701, 702, 703, 704, 705, 706, 707, 708, 709, 710};
const std::vector<std::string> Generic1::titles = {
    "𓍼ོ \"Forgotten Us? 😱\" 𓍼ོ",
    "(˚ ˃̣̣̥⌓˂̣̣̥ ) Patient's Sad! 😔",
    "🔺 Pyramid of Success 🔺",
    "💡[Screws Logic]💡",
    "𝄞⨾𓍢ִ໋ Patient Recovery! 𝄞⨾𓍢ִ໋",
    "🏆 Aim for Success! 🏆",
    "🔁 Life’s Loop 🔁",
    "💉Operate & Chill🍹",
    "⚡️⚡️Flash Poll⚡️⚡️",
    "└╏･🔋🔋 Energetic day 🔋🔋･╏┐",
};
// Some bodies only make sense with their title: index 2 draws the pyramid its title names, and
// index 8 asks the poll question. Leading spaces and line breaks are part of the drawings.
const std::vector<std::string> Generic1::notifications = {
    "Grab your tools 🧰, the patients need healing!\n💊 💉 💊 | 💊 💉 💊 \n💉 🩹 💉 | 💉 🩹 💉\n💊 💉 💊 | 💊 💉 💊",
    "Patients waiting for your magic touch!\nﮩـﮩﮩ٨ـ❤️ﮩ٨ـﮩﮩ٨ـ  \nﮩـﮩﮩ٨ـ❤️ﮩ٨ـﮩﮩ٨ـ  \nﮩـﮩﮩ٨ـ❤️ﮩ٨ـﮩﮩ٨ـ",
    "🎮 Save lives & rise — Play Now!\n           💉    \n         🩸 🩸    \n     🩹🩹🩹  \n   💊💊💊💊 \n 🩺🩺🩺🩺🩺",
    "Your next operation decides the game! (•̀ᴗ•́)و ̑̑\n╭——☠————\n |💊 💊 💊 💊 ---\n | ♕   ♕   ♕  ♕ ---\n | ♚   ♚   ♚  ♚ ---\n╰——☠————",
    "🏵️ 🥀 🌺 🌻  🌷  🌹 🌸 💐\n💖 💖 💙 💙 💛 💛 💚 💚\n💚 💚 💛 💛 💙 💙 💖 💖\n🏵️ 🥀 🌺 🌻  🌷  🌹 🌸 💐",
    "︻╦̵̵̿╤── ━ 一    🥼🥼🥼    一 ━ ╾━╤デ╦︻\n︻╦̵̵̿╤── ━ 一    👩🏻\u200D⚕️ 👩🏻\u200D⚕️ 👩🏻\u200D⚕️    一 ━ ╾━╤デ╦︻\n︻╦̵̵̿╤── ━ 一    👨🏻\u200D⚕️ 👨🏻\u200D⚕️ 👨🏻\u200D⚕️    一 ━ ╾━╤デ╦︻",
    "   ╔════  ▣◎▣  ════╗\n      Eat          🍽️ 🍽️ 🍽️\n      Sleep      🛌  🛌 💤\n      Surgery   💉  🩸 🩹\n      Repeat    🔁 🔁 🔁\n   ╚════  ▣◎▣  ════╝",
    "╔═══🌴═════╗\n🎮 Play. 🩸 Operate. 🍹 Relax.\n╚═════🌴═══╝",
    "Tap on your favorite doctor\n👨\u200D⚕️👩\u200D⚕️👨🏻\u200D⚕️👩🏻\u200D⚕️👨\u200D⚕️👩\u200D⚕️👨🏻\u200D⚕️👩🏻\u200D⚕️\nTell us your choice in the comments! 💬",
    "🎮 🕹️ 🩹   |💉|   🩹 🕹️ 🎮\n🦷 🎯 🎮   |💉|   🎮 🎯 🦷\n🎮 🕹️ 🩹   |🩺|   🩹 🕹️ 🎮\n🦷 🎯 🎮   |🩺|   🎮 🎯 🦷",
};
// clang-format on

}  // namespace sw
