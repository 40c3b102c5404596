"""The coin curve of tools/balance.py against the prices it reads from the shipped data: the
pace README states holds, each check fails when a price or reward moves past it, and README's
table is the one the data gives."""

import contextlib
import copy
import io
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import balance  # noqa: E402


class RewardRule(unittest.TestCase):
    def test_stars_by_time_left(self):
        for left, stars in ((0.5, 1), (9.99, 1), (10.0, 2), (24.9, 2), (25.0, 3), (60.0, 3)):
            with self.subTest(left=left):
                self.assertEqual(balance.stars_for(left), stars)

    def test_coins_of_a_completion(self):
        level = {"coins": 60, "performance": 100}
        # (bonus, stars, coins): a third of the performance per star, the bonus with three
        # stars only and never above the cap.
        for bonus, stars, coins in ((50, 1, 93), (50, 2, 126), (50, 3, 209), (150, 3, 259),
                                    (150, 2, 126)):
            with self.subTest(bonus=bonus, stars=stars):
                self.assertEqual(balance.earned(level, bonus, stars), coins)


class ShippedEconomy(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.economy = balance.read_economy()

    def test_reads_every_department_and_what_is_sold(self):
        e = self.economy
        self.assertEqual(len(e["departments"]), 6)
        for dep in e["departments"]:
            self.assertEqual(len(dep["levels"]), 9, dep["name"])
        self.assertEqual(len(e["wardrobes"]), 6)
        self.assertTrue(all(w["coins"] > 0 for w in e["wardrobes"]))
        self.assertTrue(e["avatars"])
        self.assertEqual(sorted(e["shop"]), ["Ample Ticks", "C Speed", "Deep Pockets"])
        self.assertEqual(sorted(e["in_level"]), sorted(e["shop"]))

    def test_meets_the_intended_pace(self):
        self.assertEqual(balance.intent_faults(self.economy), [])

    def test_curve_rises_with_every_level(self):
        rows = balance.curve(self.economy, balance.three_star_run(self.economy), {})
        totals = [r["total_quick"] for r in rows]
        self.assertEqual(len(totals), 54)
        self.assertTrue(all(b > a for a, b in zip(totals, totals[1:])))
        # Each department pays more than the one before it.
        per = [balance.department_coins(self.economy, d) for d in range(6)]
        self.assertEqual(per, sorted(set(per)))

    def test_readme_holds_the_prices_and_coins_the_data_gives(self):
        with open(balance.README, encoding="utf-8") as f:
            text = f.read()
        a, b = text.find(balance.BEGIN), text.find(balance.END)
        self.assertGreaterEqual(a, 0)
        self.assertGreater(b, a)
        section = text[a:b]
        for line in balance.prices(self.economy):
            self.assertIn(line, section)
        rows = balance.curve(self.economy, balance.three_star_run(self.economy), {})
        shown = [line.split("|") for line in section.splitlines()
                 if line.startswith("| ") and " s |" in line]
        self.assertEqual(len(shown), len(rows))
        for cells, row in zip(shown, rows):
            self.assertEqual((int(cells[5]), int(cells[6])),
                             (row["coins_quick"], row["total_quick"]), cells[1])


class FaultsFound(unittest.TestCase):
    """Each change past the curve is named; the shipped data passes (above)."""

    def setUp(self):
        self.economy = balance.read_economy()

    def faults(self, change, quick=None, unhurried=None):
        e = copy.deepcopy(self.economy)
        change(e)
        return "\n".join(balance.intent_faults(e, quick, unhurried))

    def test_each_change_past_the_curve_is_named(self):
        def price(d, p):
            return lambda e: e["departments"][d].__setitem__("price", p)

        def level_coins(d, n, c):
            return lambda e: e["departments"][d]["levels"][n].__setitem__("coins", c)

        cases = [
            ("a department dearer than six levels", price(2, 10 ** 5), "BRAIN costs 100000"),
            ("a department cheaper than five levels", price(1, 1), "DERMOTOLOGY costs 1"),
            ("a wardrobe past its department",
             lambda e: e["wardrobes"][0].__setitem__("coins", 10 ** 5), "wardrobe costs 100000"),
            ("avatars past the whole game", lambda e: e["avatars"].append(10 ** 6),
             "whole game pays"),
            ("a power-up dearer than two levels",
             lambda e: (e["shop"].__setitem__("C Speed", 10 ** 4),
                        e["in_level"].__setitem__("C Speed", 10 ** 4)),
             "C Speed costs 10000 in the shop"),
            ("the shop and the level disagree", lambda e: e["in_level"].__setitem__("C Speed", 1),
             "C Speed costs"),
            ("a level paying less than the one before", level_coins(3, 4, 0),
             "KNEE level 4 pays"),
            ("a department paying less than the one before",
             lambda e: [lv.__setitem__("coins", 0) for lv in e["departments"][4]["levels"]],
             "CANCER pays"),
            ("a bonus Deep Pockets cannot double",
             lambda e: e["departments"][0].__setitem__("bonus", 60), "FOOT's bonus of 60"),
        ]
        for name, change, named in cases:
            with self.subTest(name):
                self.assertIn(named, self.faults(change))

    def test_runs_short_of_the_pace_are_named(self):
        keep = lambda e: None  # noqa: E731
        cases = [
            ("quick with two stars", {(0, 3): (20.0, 2)}, None, "quick player on FOOT level 3"),
            ("quick too close to the third star", {(1, 0): (30.0, 3)}, None,
             "quick player on DERMOTOLOGY level 0"),
            ("unhurried with three stars", None, {(4, 8): (26.0, 3)},
             "unhurried player on CANCER level 8"),
        ]
        for name, quick, unhurried, named in cases:
            with self.subTest(name):
                self.assertIn(named, self.faults(keep, quick, unhurried))
        self.assertEqual(self.faults(keep, {(0, 0): (35.0, 3)}, {(0, 0): (24.9, 2)}), "")


class Runs(unittest.TestCase):
    def test_reads_department_lines_and_skips_the_rest(self):
        lines = ['[I] a log line',
                 '{"mode": 0, "level": 2, "completed": true, "stars": 3, "timeLeft": 37.25}',
                 '{"mode": 1, "level": 8, "bonus": "PlayGermsLevel", "completed": true, '
                 '"stars": 3, "timeLeft": 50}']
        self.assertEqual(balance.read_run(lines), {(0, 2): (37.2, 3)})

    def test_a_level_not_completed_is_an_error(self):
        with self.assertRaises(ValueError):
            balance.read_run(['{"mode": 2, "level": 1, "completed": false, "stars": 0, '
                              '"timeLeft": 0}'])



class CommandLine(unittest.TestCase):
    def check(self, *files):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = balance.main(["--check", "--quick", files[0], "--unhurried", files[1]])
        return code, err.getvalue()

    def test_check_refuses_a_stale_table_and_names_a_missing_run(self):
        economy = balance.read_economy()
        with tempfile.TemporaryDirectory() as d:
            # Runs that keep 99 s everywhere: not the times README's table holds.
            runs = os.path.join(d, "runs.jsonl")
            with open(runs, "w") as f:
                for (m, n), (_, stars) in sorted(balance.three_star_run(economy).items()):
                    f.write(json.dumps({"mode": m, "level": n, "completed": True,
                                        "stars": stars, "timeLeft": 99.0}) + "\n")
            code, err = self.check(runs, runs)
            self.assertEqual(code, 1)
            self.assertIn("README.md's coin curve is not what", err)
            code, err = self.check(os.path.join(d, "absent.jsonl"), runs)
            self.assertEqual(code, 2)
            self.assertIn("absent.jsonl", err)


if __name__ == "__main__":
    unittest.main()
