"""The endings of the stories and of casual mode: which endings each has and their pages (text key and picture;
the texts are in the stories' and the general text tables). Read by make_calendar_sections.py."""

# Ending name -> pages [(key suffix, picture)]; every story and casual mode has these.
COMMON_ENDINGS = {
    "NoMoney": [("no_money/page1", "sprites/screens#status_hunger"),
                ("no_money/page2", "sprites/screens#family_Wife")],
    "AllFamilyMembersDied": [("all_family_members_died/page1", "sprites/screens#status_dead")],
    "AnyFamilyMembersDied": [("any_family_member_died/page1", "sprites/screens#status_sick")],
    "PlayerKilledEntrant": [("player_killed_entrant/page1", "sprites/screens#status_dead")],
    "BombExplodedOnBooth": [("bomb_exploded_on_booth/page1", "sprites/screens#news_picture_3")],
    "PlayerIsFiredForMaxWrongVerificationCount": [("fired/page1", "sprites/screens#result_paper")],
    "WesternKilledThePlayer": [("western_killed_the_player/page1", "sprites/screens#status_dead")],
}

# Endings that only a story's own script raises (its lists of wanted people, its island passages and
# its sea battles): ending name -> pages, per story.

STORY_ENDINGS = {
    "Ristova": {
        "ApprovedOrganizationPeople": [("approved_organization_people/page1", "sprites/screens#news_picture_1")],
        "BossPromotedPlayer": [("boss_promoted_player/page1", "sprites/screens#result_paper")],
        "WarRestarted": [("war_restarted/page1", "sprites/screens#news_picture_3"),
                         ("war_restarted/page2", "sprites/screens#status_abroad")],
    },
    "TessuqeVirus": {
        "ThreeList1WantedAreAccepted": [("three_list1_wanted_are_accepted/page1",
                                         "sprites/screens#news_picture_2")],
        "SecretDocsNotDelivered": [("secret_docs_not_delivered/page1", "sprites/screens#news_picture_4")],
        "NoMoneyDuringKidnappingYourDaughter": [("no_money_during_kidnapping/page1",
                                                 "sprites/screens#family_Daughter")],
        "ApprovedTwoScientists": [("approved_two_scientists/page1", "sprites/screens#news_picture_0")],
        "RejectedOrisFaros": [("rejected_oris_faros/page1", "sprites/screens#status_sick")],
        "NoMoneyToSendYourSonToTheIsland": [("no_money_son_to_island/page1", "sprites/screens#family_Son")],
        "NoMoneyToSendYourMotherAndDaughterToTheIsland": [("no_money_mother_and_daughter_to_island/page1",
                                                           "sprites/screens#family_Mother")],
        "NoMonyToSendYourselfOrYourWifeToTheIsland": [("no_money_yourself_or_wife_to_island/page1",
                                                       "sprites/screens#family_Wife")],
        "YouChooseYourWifeToMigrate": [("wife_migrates/page1", "sprites/screens#status_abroad")],
        "YouChooseYourselfToMigrate": [("you_migrate/page1", "sprites/screens#status_abroad")],
        "BothWantedlist2PersonsApproved": [("both_wanted_approved/page1", "sprites/screens#news_picture_2")],
        "BothWhitelist2PersonsRejected": [("both_cleared_rejected/page1", "sprites/screens#result_paper")],
    },
    "StraitofKelvora": {
        "Kelvora_LowPeopleParamValueEnding": [("kelvora/low_people/page1", "sprites/screens#news_picture_1")],
        "Kelvora_USAColonizeIranAtDay4Ending": [("kelvora/fleet_takes_strait/page1",
                                                 "sprites/screens#news_picture_5")],
        "Kelvora_War4LoosEnding": [("kelvora/war4_lost/page1", "sprites/screens#news_picture_3")],
        "Kelvora_SoudiStartInternalWarInIranDay4Ending": [("kelvora/civil_war/page1",
                                                           "sprites/screens#news_picture_3")],
        "Kelvora_USAGreaterThan90AndColonizeIranEnding": [("kelvora/western_power_colony/page1",
                                                           "sprites/screens#news_picture_5")],
        "Kelvora_ChinaGreaterThan90AndColonizeIranEnding": [("kelvora/eastern_power_colony/page1",
                                                             "sprites/screens#news_picture_5")],
        "Kelvora_SoudiGreaterThan90AndColonizeIranEnding": [("kelvora/neighbour_colony/page1",
                                                             "sprites/screens#news_picture_5")],
        "Kelvora_War8LoosEnding": [("kelvora/war8_lost/page1", "sprites/screens#news_picture_3")],
        "Kelvora_War8WinEnding": [("kelvora/war8_won/page1", "sprites/screens#news_picture_0")],
        "Kelvora_QuickBattleLoosEnding": [("kelvora/quick_battle_lost/page1", "sprites/screens#news_picture_4")],
    },
}
