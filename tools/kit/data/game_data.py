"""assets/Data/GameData.json: the departments with their definitions, the avatars and the
doctors. Department names are bound by their spelling (DERMOTOLOGY included)."""

WRITER = "tools/kit/data/game_data.py"

# name, bonus reward, unlock price in coins, unlock price in videos. A completion credits at
# most 100 of the bonus, so no bonus goes past 50: Deep Pockets then really doubles it, and
# the 2X button's "X" figure is what the video brings in all. Each price is what five levels
# of the department before pay at three stars (README: Coins and prices).
DEPARTMENTS = [("FOOT", 25, 0, 0), ("DERMOTOLOGY", 30, 750, 3), ("BRAIN", 35, 1000, 4),
               ("KNEE", 40, 1250, 5), ("CANCER", 45, 1500, 6), ("Emergency", 50, 1750, 7)]
LEVELS_PER_DEPARTMENT = 9
AVATAR_PRICES = [0, 300, 400, 500, 600, 700, 800, 900]
# Avatars unlocked by one rewarded video instead of coins.
VIDEO_AVATARS = (3, 6)
DOCTORS = 4


def game_data():
    return {
        "AppBundleIDForSaveData": 3,
        "totalTimeForGift": 600,
        "isTimerStart": True,
        "departments": [{
            "name": name, "levelsUnlocked": 1, "bonusReward": bonus,
            "definition": {"isUnlocked": k == 0, "totalLevels": LEVELS_PER_DEPARTMENT,
                           "videosWatched": 0, "price_Coins": coins, "price_Videos": videos},
        } for k, (name, bonus, coins, videos) in enumerate(DEPARTMENTS)],
        "avatars": [{"Is_Avatar_unlocked": k == 0, "Is_RewardedVideo": k in VIDEO_AVATARS,
                     "Avatar_unlock_price": price, "Is_Frame_Unlock": k == 0}
                    for k, price in enumerate(AVATAR_PRICES)],
        "doctorsUnlocked": [k == 0 for k in range(DOCTORS)],
    }


def generate(out):
    out.json("Data/GameData.json", game_data(), WRITER, indent=2)
