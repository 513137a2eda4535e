#!/usr/bin/env python3
"""Writes the built-in Unicode emoji table of the emoji picker's system page.

The lists below are the picker's categories in display order; a name ending
in "+" has five skin-tone variants. The code points come from the short-name
index that Debian's ruby-gemojione ships (config/index.json); a few names
the picker uses are newer than that index and are looked up under the name
the index knows them by, or built from their parts. Run it once when a list
changes and commit its output:

    apt-get download ruby-gemojione && dpkg -x ruby-gemojione_*.deb /tmp/gemojione
    tools/gen_emoji_table.py /tmp/gemojione/usr/share/rubygems-integration/all/gems/gemojione-*/config/index.json \
        > TarnelPTUIModule/emoji/unicode/EmojiUnicodeTable.cpp
"""
import json
import sys

ZWJ = "200D"
TONES = ["1F3FB", "1F3FC", "1F3FD", "1F3FE", "1F3FF"]

# Names the index knows under an older name.
RENAMED = {
    "blond_haired_person": "person_with_blond_hair",
    "man_with_chinese_cap": "man_with_gua_pi_mao",
    "person_wearing_turban": "man_with_turban",
    "police_officer": "cop",
    "guard": "guardsman",
    "detective": "spy",
    "person_bowing": "bow",
    "person_tipping_hand": "information_desk_person",
    "person_gesturing_no": "no_good",
    "person_gesturing_ok": "ok_woman",
    "person_raising_hand": "raising_hand",
    "person_pouting": "person_with_pouting_face",
    "person_getting_haircut": "haircut",
    "person_getting_massage": "massage",
    "people_with_bunny_ears_partying": "dancers",
    "person_walking": "walking",
    "person_running": "runner",
    "cricket_game": "cricket",
    "person_lifting_weights": "lifter",
    "person_bouncing_ball": "basketball_player",
    "person_golfing": "golfer",
    "person_surfing": "surfer",
    "person_swimming": "swimmer",
    "person_rowing_boat": "rowboat",
    "person_biking": "bicyclist",
    "person_mountain_biking": "mountain_bicyclist",
    "blue_circle": "large_blue_circle",
}

# Names that are a sequence of other emoji joined by U+200D.
JOINED = {
    "family_man_woman_boy": ["man", "woman", "boy"],
    "couple_with_heart_woman_man": ["woman", "heart", "man"],
    "kiss_woman_man": ["woman", "heart", "kiss", "man"],
}

# Code points given outright (not in the index under any name).
GIVEN = {
    "keycap_ten": ["1F51F"],
}

CATEGORIES = [
    ("People", [
        "grinning", "smiley", "smile", "grin", "laughing", "sweat_smile", "joy", "relaxed", "blush",
        "innocent", "slight_smile", "upside_down", "wink", "relieved", "heart_eyes", "kissing_heart",
        "kissing", "kissing_smiling_eyes", "kissing_closed_eyes", "yum", "stuck_out_tongue_winking_eye",
        "stuck_out_tongue_closed_eyes", "stuck_out_tongue", "money_mouth", "hugging", "nerd", "sunglasses",
        "smirk", "unamused", "disappointed", "pensive", "worried", "confused", "slight_frown", "frowning2",
        "persevere", "confounded", "tired_face", "weary", "triumph", "angry", "rage", "no_mouth",
        "neutral_face", "expressionless", "hushed", "frowning", "anguished", "open_mouth", "astonished",
        "dizzy_face", "flushed", "scream", "fearful", "cold_sweat", "cry", "disappointed_relieved", "sob",
        "sweat", "sleepy", "sleeping", "rolling_eyes", "thinking", "grimacing", "zipper_mouth", "mask",
        "thermometer_face", "head_bandage", "smiling_imp", "imp", "japanese_ogre", "japanese_goblin", "poop",
        "ghost", "skull", "skull_crossbones", "alien", "space_invader", "robot", "jack_o_lantern",
        "smiley_cat", "smile_cat", "joy_cat", "heart_eyes_cat", "smirk_cat", "kissing_cat", "scream_cat",
        "crying_cat_face", "pouting_cat", "open_hands+", "raised_hands+", "clap+", "pray+", "thumbsup+",
        "thumbsdown+", "punch+", "fist+", "v+", "metal+", "ok_hand+", "point_left+", "point_right+",
        "point_up_2+", "point_down+", "point_up+", "raised_hand+", "hand_splayed+", "vulcan+", "wave+",
        "muscle+", "writing_hand+", "nail_care+", "ring", "lipstick", "kiss", "lips", "tongue", "ear+",
        "nose+", "footprints", "eye", "eyes", "speaking_head", "bust_in_silhouette", "busts_in_silhouette",
        "baby+", "boy+", "girl+", "man+", "woman+", "blond_haired_person+", "older_man+", "older_woman+",
        "man_with_chinese_cap+", "person_wearing_turban+", "police_officer+", "construction_worker+",
        "guard+", "detective+", "santa+", "princess+", "bride_with_veil+", "angel+", "person_bowing+",
        "person_tipping_hand+", "person_gesturing_no+", "person_gesturing_ok+", "person_raising_hand+",
        "person_pouting+", "person_frowning+", "person_getting_haircut+", "person_getting_massage+",
        "levitate", "dancer+", "people_with_bunny_ears_partying", "person_walking+", "person_running+",
        "couple", "two_women_holding_hands", "two_men_holding_hands", "couple_with_heart", "couple_ww",
        "couple_mm", "couplekiss", "kiss_ww", "kiss_mm", "couple_with_heart_woman_man", "kiss_woman_man",
        "family", "family_man_woman_boy", "family_mwg", "family_mwgb", "family_mwbb", "family_mwgg",
        "family_wwb", "family_wwg", "family_wwgb", "family_wwbb", "family_wwgg", "family_mmb", "family_mmg",
        "family_mmgb", "family_mmbb", "family_mmgg", "womans_clothes", "shirt", "jeans", "necktie", "dress",
        "bikini", "kimono", "high_heel", "sandal", "boot", "mans_shoe", "athletic_shoe", "womans_hat",
        "tophat", "mortar_board", "crown", "helmet_with_cross", "school_satchel", "pouch", "purse",
        "handbag", "briefcase", "eyeglasses", "dark_sunglasses", "closed_umbrella", "umbrella2",
    ]),
    ("Nature", [
        "dog", "cat", "mouse", "hamster", "rabbit", "bear", "panda_face", "koala", "tiger", "lion_face",
        "cow", "pig", "pig_nose", "frog", "monkey_face", "see_no_evil", "hear_no_evil", "speak_no_evil",
        "monkey", "chicken", "penguin", "bird", "baby_chick", "hatching_chick", "hatched_chick", "wolf",
        "boar", "horse", "unicorn", "bee", "bug", "snail", "shell", "beetle", "ant", "spider", "spider_web",
        "turtle", "snake", "scorpion", "crab", "octopus", "tropical_fish", "fish", "blowfish", "dolphin",
        "whale", "whale2", "crocodile", "leopard", "tiger2", "water_buffalo", "ox", "cow2",
        "dromedary_camel", "camel", "elephant", "racehorse", "pig2", "goat", "ram", "sheep", "dog2",
        "poodle", "cat2", "rooster", "turkey", "dove", "rabbit2", "mouse2", "rat", "chipmunk", "feet",
        "dragon", "dragon_face", "cactus", "christmas_tree", "evergreen_tree", "deciduous_tree", "palm_tree",
        "seedling", "herb", "shamrock", "four_leaf_clover", "bamboo", "tanabata_tree", "leaves",
        "fallen_leaf", "maple_leaf", "mushroom", "ear_of_rice", "bouquet", "tulip", "rose", "sunflower",
        "blossom", "cherry_blossom", "hibiscus", "earth_americas", "earth_africa", "earth_asia", "full_moon",
        "waning_gibbous_moon", "last_quarter_moon", "waning_crescent_moon", "new_moon",
        "waxing_crescent_moon", "first_quarter_moon", "waxing_gibbous_moon", "new_moon_with_face",
        "full_moon_with_face", "sun_with_face", "first_quarter_moon_with_face",
        "last_quarter_moon_with_face", "crescent_moon", "dizzy", "star", "star2", "sparkles", "zap", "fire",
        "boom", "comet", "sunny", "white_sun_small_cloud", "partly_sunny", "white_sun_cloud",
        "white_sun_rain_cloud", "rainbow", "cloud", "cloud_rain", "thunder_cloud_rain", "cloud_lightning",
        "cloud_snow", "snowman2", "snowman", "snowflake", "wind_blowing_face", "dash", "cloud_tornado",
        "fog", "ocean", "droplet", "sweat_drops", "umbrella",
    ]),
    ("Food", [
        "green_apple", "apple", "pear", "tangerine", "lemon", "banana", "watermelon", "grapes", "strawberry",
        "melon", "cherries", "peach", "pineapple", "tomato", "eggplant", "corn", "hot_pepper",
        "sweet_potato", "chestnut", "honey_pot", "bread", "cheese", "cooking", "fried_shrimp", "poultry_leg",
        "meat_on_bone", "pizza", "hotdog", "hamburger", "fries", "taco", "burrito", "spaghetti", "ramen",
        "stew", "fish_cake", "sushi", "bento", "curry", "rice_ball", "rice", "rice_cracker", "oden", "dango",
        "shaved_ice", "ice_cream", "icecream", "cake", "birthday", "custard", "lollipop", "candy",
        "chocolate_bar", "popcorn", "doughnut", "cookie", "baby_bottle", "coffee", "tea", "sake", "beer",
        "beers", "wine_glass", "cocktail", "tropical_drink", "champagne", "fork_and_knife",
        "fork_knife_plate",
    ]),
    ("Activity", [
        "soccer", "basketball", "football", "baseball", "tennis", "volleyball", "rugby_football", "8ball",
        "ping_pong", "badminton", "hockey", "field_hockey", "cricket_game", "golf", "bow_and_arrow",
        "fishing_pole_and_fish", "ice_skate", "ski", "skier", "snowboarder", "person_lifting_weights+",
        "person_bouncing_ball+", "person_golfing", "person_surfing+", "person_swimming+",
        "person_rowing_boat+", "horse_racing", "person_biking+", "person_mountain_biking+",
        "running_shirt_with_sash", "medal", "military_medal", "trophy", "rosette", "reminder_ribbon",
        "ticket", "tickets", "circus_tent", "performing_arts", "art", "clapper", "microphone", "headphones",
        "musical_score", "musical_keyboard", "saxophone", "trumpet", "guitar", "violin", "game_die", "dart",
        "bowling", "video_game", "slot_machine",
    ]),
    ("Places", [
        "red_car", "taxi", "blue_car", "bus", "trolleybus", "race_car", "police_car", "ambulance",
        "fire_engine", "minibus", "truck", "articulated_lorry", "tractor", "bike", "motorcycle",
        "rotating_light", "oncoming_police_car", "oncoming_bus", "oncoming_automobile", "oncoming_taxi",
        "aerial_tramway", "mountain_cableway", "suspension_railway", "railway_car", "train",
        "mountain_railway", "monorail", "bullettrain_side", "bullettrain_front", "light_rail",
        "steam_locomotive", "train2", "metro", "tram", "station", "helicopter", "airplane_small", "airplane",
        "airplane_departure", "airplane_arriving", "rocket", "satellite_orbital", "seat", "sailboat",
        "motorboat", "speedboat", "cruise_ship", "ferry", "ship", "anchor", "construction", "fuelpump",
        "busstop", "vertical_traffic_light", "traffic_light", "map", "moyai", "statue_of_liberty",
        "fountain", "tokyo_tower", "european_castle", "japanese_castle", "stadium", "ferris_wheel",
        "roller_coaster", "carousel_horse", "beach_umbrella", "beach", "island", "mountain", "mountain_snow",
        "mount_fuji", "volcano", "desert", "camping", "tent", "railway_track", "motorway",
        "construction_site", "factory", "house", "house_with_garden", "homes", "house_abandoned", "office",
        "department_store", "post_office", "european_post_office", "hospital", "bank", "hotel",
        "convenience_store", "school", "love_hotel", "wedding", "classical_building", "church", "mosque",
        "synagogue", "kaaba", "shinto_shrine", "japan", "rice_scene", "park", "sunrise",
        "sunrise_over_mountains", "stars", "sparkler", "fireworks", "city_sunset", "city_dusk", "cityscape",
        "night_with_stars", "milky_way", "bridge_at_night", "foggy",
    ]),
    ("Objects", [
        "watch", "iphone", "calling", "computer", "keyboard", "desktop", "printer", "mouse_three_button",
        "trackball", "joystick", "compression", "minidisc", "floppy_disk", "cd", "dvd", "vhs", "camera",
        "camera_with_flash", "video_camera", "movie_camera", "projector", "film_frames",
        "telephone_receiver", "telephone", "pager", "fax", "tv", "radio", "microphone2", "level_slider",
        "control_knobs", "stopwatch", "timer", "alarm_clock", "clock", "hourglass", "hourglass_flowing_sand",
        "satellite", "battery", "electric_plug", "bulb", "flashlight", "candle", "wastebasket", "oil",
        "money_with_wings", "dollar", "yen", "euro", "pound", "moneybag", "credit_card", "gem", "scales",
        "wrench", "hammer", "hammer_pick", "tools", "pick", "nut_and_bolt", "gear", "chains", "gun", "bomb",
        "knife", "dagger", "crossed_swords", "shield", "smoking", "coffin", "urn", "amphora", "crystal_ball",
        "prayer_beads", "barber", "alembic", "telescope", "microscope", "hole", "pill", "syringe",
        "thermometer", "toilet", "potable_water", "shower", "bathtub", "bath+", "bellhop", "key", "key2",
        "door", "couch", "bed", "sleeping_accommodation", "frame_photo", "shopping_bags", "gift", "balloon",
        "flags", "ribbon", "confetti_ball", "tada", "dolls", "izakaya_lantern", "wind_chime", "envelope",
        "envelope_with_arrow", "incoming_envelope", "e-mail", "love_letter", "inbox_tray", "outbox_tray",
        "package", "label", "mailbox_closed", "mailbox", "mailbox_with_mail", "mailbox_with_no_mail",
        "postbox", "postal_horn", "scroll", "page_with_curl", "page_facing_up", "bookmark_tabs", "bar_chart",
        "chart_with_upwards_trend", "chart_with_downwards_trend", "notepad_spiral", "calendar_spiral",
        "calendar", "date", "card_index", "card_box", "ballot_box", "file_cabinet", "clipboard",
        "file_folder", "open_file_folder", "dividers", "newspaper2", "newspaper", "notebook",
        "notebook_with_decorative_cover", "ledger", "closed_book", "green_book", "blue_book", "orange_book",
        "books", "book", "bookmark", "link", "paperclip", "paperclips", "triangular_ruler", "straight_ruler",
        "pushpin", "round_pushpin", "scissors", "pen_ballpoint", "pen_fountain", "black_nib", "paintbrush",
        "crayon", "pencil", "pencil2", "mag", "mag_right", "lock_with_ink_pen", "closed_lock_with_key",
        "lock", "unlock",
    ]),
    ("Symbols", [
        "heart", "yellow_heart", "green_heart", "blue_heart", "purple_heart", "broken_heart",
        "heart_exclamation", "two_hearts", "revolving_hearts", "heartbeat", "heartpulse", "sparkling_heart",
        "cupid", "gift_heart", "heart_decoration", "peace", "cross", "star_and_crescent", "om_symbol",
        "wheel_of_dharma", "star_of_david", "six_pointed_star", "menorah", "yin_yang", "orthodox_cross",
        "place_of_worship", "ophiuchus", "aries", "taurus", "gemini", "cancer", "leo", "virgo", "libra",
        "scorpius", "sagittarius", "capricorn", "aquarius", "pisces", "id", "atom", "accept", "radioactive",
        "biohazard", "mobile_phone_off", "vibration_mode", "u6709", "u7121", "u7533", "u55b6", "u6708",
        "eight_pointed_black_star", "vs", "white_flower", "ideograph_advantage", "secret", "congratulations",
        "u5408", "u6e80", "u5272", "u7981", "a", "b", "ab", "cl", "o2", "sos", "x", "o", "no_entry",
        "name_badge", "no_entry_sign", "100", "anger", "hotsprings", "no_pedestrians", "do_not_litter",
        "no_bicycles", "non-potable_water", "underage", "no_mobile_phones", "no_smoking", "exclamation",
        "grey_exclamation", "question", "grey_question", "bangbang", "interrobang", "low_brightness",
        "high_brightness", "part_alternation_mark", "warning", "children_crossing", "trident",
        "fleur-de-lis", "beginner", "recycle", "white_check_mark", "u6307", "chart", "sparkle",
        "eight_spoked_asterisk", "negative_squared_cross_mark", "globe_with_meridians",
        "diamond_shape_with_a_dot_inside", "m", "cyclone", "zzz", "atm", "wc", "wheelchair", "parking",
        "u7a7a", "sa", "passport_control", "customs", "baggage_claim", "left_luggage", "mens", "womens",
        "baby_symbol", "restroom", "put_litter_in_its_place", "cinema", "signal_strength", "koko", "symbols",
        "information_source", "abc", "abcd", "capital_abcd", "ng", "ok", "up", "cool", "new", "free", "zero",
        "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "keycap_ten", "1234", "hash",
        "asterisk", "arrow_forward", "pause_button", "play_pause", "stop_button", "record_button",
        "track_next", "track_previous", "fast_forward", "rewind", "arrow_double_up", "arrow_double_down",
        "arrow_backward", "arrow_up_small", "arrow_down_small", "arrow_right", "arrow_left", "arrow_up",
        "arrow_down", "arrow_upper_right", "arrow_lower_right", "arrow_lower_left", "arrow_upper_left",
        "arrow_up_down", "left_right_arrow", "arrow_right_hook", "leftwards_arrow_with_hook",
        "arrow_heading_up", "arrow_heading_down", "twisted_rightwards_arrows", "repeat", "repeat_one",
        "arrows_counterclockwise", "arrows_clockwise", "musical_note", "notes", "heavy_plus_sign",
        "heavy_minus_sign", "heavy_division_sign", "heavy_multiplication_x", "heavy_dollar_sign",
        "currency_exchange", "tm", "copyright", "registered", "wavy_dash", "curly_loop", "loop", "end",
        "back", "on", "top", "soon", "heavy_check_mark", "ballot_box_with_check", "radio_button",
        "white_circle", "black_circle", "red_circle", "blue_circle", "small_red_triangle",
        "small_red_triangle_down", "small_orange_diamond", "small_blue_diamond", "large_orange_diamond",
        "large_blue_diamond", "white_square_button", "black_square_button", "black_small_square",
        "white_small_square", "black_medium_small_square", "white_medium_small_square",
        "black_medium_square", "white_medium_square", "black_large_square", "white_large_square", "speaker",
        "mute", "sound", "loud_sound", "bell", "no_bell", "mega", "loudspeaker", "speech_left",
        "speech_balloon", "thought_balloon", "anger_right", "spades", "clubs", "hearts", "diamonds",
        "black_joker", "flower_playing_cards", "mahjong", "clock1", "clock2", "clock3", "clock4", "clock5",
        "clock6", "clock7", "clock8", "clock9", "clock10", "clock11", "clock12", "clock130", "clock230",
        "clock330", "clock430", "clock530", "clock630", "clock730", "clock830", "clock930", "clock1030",
        "clock1130", "clock1230",
    ]),
    ("Flags", [
        "flag_white", "flag_black", "checkered_flag", "triangular_flag_on_post", "flag_af", "flag_ax",
        "flag_al", "flag_dz", "flag_as", "flag_ad", "flag_ao", "flag_ai", "flag_aq", "flag_ag", "flag_ar",
        "flag_am", "flag_aw", "flag_au", "flag_at", "flag_az", "flag_bs", "flag_bh", "flag_bd", "flag_bb",
        "flag_by", "flag_be", "flag_bz", "flag_bj", "flag_bm", "flag_bt", "flag_bo", "flag_ba", "flag_bw",
        "flag_br", "flag_io", "flag_vg", "flag_bn", "flag_bg", "flag_bf", "flag_bi", "flag_kh", "flag_cm",
        "flag_ca", "flag_ic", "flag_cv", "flag_bq", "flag_ky", "flag_cf", "flag_td", "flag_cl", "flag_cn",
        "flag_cx", "flag_cc", "flag_co", "flag_km", "flag_cg", "flag_cd", "flag_ck", "flag_cr", "flag_ci",
        "flag_hr", "flag_cu", "flag_cw", "flag_cy", "flag_cz", "flag_dk", "flag_dj", "flag_dm", "flag_do",
        "flag_ec", "flag_eg", "flag_sv", "flag_gq", "flag_er", "flag_ee", "flag_et", "flag_eu", "flag_fk",
        "flag_fo", "flag_fj", "flag_fi", "flag_fr", "flag_gf", "flag_pf", "flag_tf", "flag_ga", "flag_gm",
        "flag_ge", "flag_de", "flag_gh", "flag_gi", "flag_gr", "flag_gl", "flag_gd", "flag_gp", "flag_gu",
        "flag_gt", "flag_gg", "flag_gn", "flag_gw", "flag_gy", "flag_ht", "flag_hn", "flag_hk", "flag_hu",
        "flag_is", "flag_in", "flag_id", "flag_ir", "flag_iq", "flag_ie", "flag_im", "flag_il", "flag_it",
        "flag_jm", "flag_jp", "crossed_flags", "flag_je", "flag_jo", "flag_kz", "flag_ke", "flag_ki",
        "flag_xk", "flag_kw", "flag_kg", "flag_la", "flag_lv", "flag_lb", "flag_ls", "flag_lr", "flag_ly",
        "flag_li", "flag_lt", "flag_lu", "flag_mo", "flag_mk", "flag_mg", "flag_mw", "flag_my", "flag_mv",
        "flag_ml", "flag_mt", "flag_mh", "flag_mq", "flag_mr", "flag_mu", "flag_yt", "flag_mx", "flag_fm",
        "flag_md", "flag_mc", "flag_mn", "flag_me", "flag_ms", "flag_ma", "flag_mz", "flag_mm", "flag_na",
        "flag_nr", "flag_np", "flag_nl", "flag_nc", "flag_nz", "flag_ni", "flag_ne", "flag_ng", "flag_nu",
        "flag_nf", "flag_kp", "flag_mp", "flag_no", "flag_om", "flag_pk", "flag_pw", "flag_ps", "flag_pa",
        "flag_pg", "flag_py", "flag_pe", "flag_ph", "flag_pn", "flag_pl", "flag_pt", "flag_pr", "flag_qa",
        "flag_re", "flag_ro", "flag_ru", "flag_rw", "flag_ws", "flag_sm", "flag_st", "flag_sa", "flag_sn",
        "flag_rs", "flag_sc", "flag_sl", "flag_sg", "flag_sx", "flag_sk", "flag_si", "flag_gs", "flag_sb",
        "flag_so", "flag_za", "flag_kr", "flag_ss", "flag_es", "flag_lk", "flag_bl", "flag_sh", "flag_kn",
        "flag_lc", "flag_pm", "flag_vc", "flag_sd", "flag_sr", "flag_sz", "flag_se", "flag_ch", "flag_sy",
        "flag_tj", "flag_tz", "flag_th", "flag_tl", "flag_tg", "flag_tk", "flag_to", "flag_tt", "flag_tn",
        "flag_tr", "flag_tm", "flag_tc", "flag_tv", "flag_vi", "flag_ug", "flag_ua", "flag_ae", "flag_gb",
        "flag_us", "flag_uy", "flag_uz", "flag_vu", "flag_va", "flag_ve", "flag_vn", "flag_wf", "flag_eh",
        "flag_ye", "flag_zm", "flag_zw", "flag_ac", "flag_ta", "flag_bv", "flag_hm", "flag_sj", "flag_um",
        "flag_ea", "flag_cp", "flag_dg", "flag_mf",
    ]),
]


def index_by_name(path):
    with open(path, encoding="utf-8") as f:
        index = json.load(f)
    by_name = {}
    for entry in index.values():
        by_name[entry["shortname"].strip(":")] = entry
    for entry in index.values():
        for alias in entry.get("aliases", []):
            by_name.setdefault(alias.strip(":"), entry)
    return by_name


def sequence_of(entry):
    """The code points an entry is drawn with: the joined form of a sequence
    (with U+200D) when the index has one, a single emoji with its U+FE0F when
    the index lists that form, else the plain code points."""
    main = entry["unicode"].split("-")
    for alternate in entry.get("unicode_alternates", []):
        points = alternate.split("-")
        if ZWJ in points or (len(main) == 1 and points == main + ["FE0F"]):
            return points
    return main


def code_points(name, by_name):
    if name in GIVEN:
        return GIVEN[name]
    if name in JOINED:
        parts = [code_points(part, by_name) for part in JOINED[name]]
        joined = []
        for part in parts:
            joined += ([ZWJ] if joined else []) + part
        return joined
    looked_up = RENAMED.get(name, name)
    if looked_up not in by_name:
        raise SystemExit("no code points for the short name " + name)
    return sequence_of(by_name[looked_up])


def escaped(points):
    """C++ escapes; plain ASCII (keycap digits, # and *) stands as itself."""
    def one(point):
        value = int(point, 16)
        if value < 0x80:
            return chr(value)
        return ("\\U%08X" if value > 0xFFFF else "\\u%04X") % value
    return "".join(one(p) for p in points)


def entry_text(name, by_name):
    toned = name.endswith("+")
    name = name.rstrip("+")
    points = code_points(name, by_name)
    text = ":%s:=%s" % (name, escaped(points))
    if toned:
        bare = [p for p in points if p != "FE0F"]
        for number, tone in enumerate(TONES, 1):
            text += ";:%s_tone%d:=%s" % (name, number, escaped(bare + [tone]))
    return text


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: gen_emoji_table.py INDEX_JSON")
    by_name = index_by_name(sys.argv[1])
    out = [
        "// Generated by tools/gen_emoji_table.py from the short-name index of",
        "// ruby-gemojione; edit the generator, not this file.",
        '#include "emoji/unicode/EmojiUnicodeTable.h"',
        "",
        "namespace emoji_unicode_table {",
        "",
        "namespace {",
        "",
    ]
    for category, names in CATEGORIES:
        out.append("constexpr const char* k%s[] = {" % category)
        for name in names:
            out.append('    "%s",' % entry_text(name, by_name))
        out.append("};")
        out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("std::span<const char* const> builtInList(int category)")
    out.append("{")
    out.append("    switch (category) {")
    for number, (category, _) in enumerate(CATEGORIES, 1):
        out.append("    case %d:" % number)
        out.append("        return k%s;" % category)
    out.append("    default:")
    out.append("        return {};")
    out.append("    }")
    out.append("}")
    out.append("")
    out.append("} // namespace emoji_unicode_table")
    print("\n".join(out))


if __name__ == "__main__":
    main()
