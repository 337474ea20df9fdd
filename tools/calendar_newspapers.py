"""The morning newspapers of the stories: the day lists (candidates with their conditions; the texts are in the
stories' text tables). Read by make_calendar_sections.py."""

NO_CONDITION = "data/story/conditions/NoCondition"


def paper(day, sides=1, note=False):
    """One day's newspaper content: the main article and its side articles, keys under newspaper/day<N>."""
    def section(part):
        return {"Title": f"newspaper/day{day}/{part}_title", "Description": f"newspaper/day{day}/{part}_description",
                "HasHandwriting": False, "Handwriting": ""}
    main = section("main")
    if note:
        main["HasHandwriting"] = True
        main["Handwriting"] = f"newspaper/day{day}/note"
    return {"MainSection": main, "SubSections": [section(f"side{i + 1}") for i in range(sides)]}


# Day lists by day index: each a list of (condition, content) in priority order.
NEWSPAPERS = {
    "Ristova": [[(NO_CONDITION, paper(1, note=True))], [(NO_CONDITION, paper(2))], [(NO_CONDITION, paper(3))],
                [(NO_CONDITION, paper(4))]],
    "TessuqeVirus": [[(NO_CONDITION, paper(1))], [(NO_CONDITION, paper(2))]],
    "StraitofKelvora": [[(NO_CONDITION, paper(1))], [(NO_CONDITION, paper(2))]],
}

# Every later day of a story prints its main and side article.
NEWSPAPERS["Ristova"] += [[(NO_CONDITION, paper(day))] for day in range(5, 30)]
NEWSPAPERS["TessuqeVirus"] += [[(NO_CONDITION, paper(day))] for day in range(3, 11)]
NEWSPAPERS["StraitofKelvora"] += [[(NO_CONDITION, paper(day))] for day in range(3, 9)]
