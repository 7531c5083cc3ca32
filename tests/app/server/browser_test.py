"""The web page in headless Chromium: a drawing made by clicks whose downloaded files equal what
vemra-cli makes from the same steps, the page in both languages, and a screenshot of each family
(written beside the build for a person to look at)."""
import os
import re
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

from export_test import comparable
from server_support import Server, run_cli

SCREENSHOTS = os.environ.get("VEMRA_SCREENSHOTS", tempfile.gettempdir())


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--window-size=1400,1000", "--lang=pl", "--no-proxy-server"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"download.default_directory": cls.downloads.name,
                                                  "download.prompt_for_download": False,
                                                  "intl.accept_languages": "pl"})
        cls.driver = webdriver.Chrome(service=ChromeService("/usr/bin/chromedriver"), options=options)
        cls.driver.set_page_load_timeout(30)
        cls.driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": cls.downloads.name})
        # Started last, so that a browser that cannot start leaves no server behind.
        cls.server = Server()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        cls.downloads.cleanup()

    def wait(self, condition, timeout=30):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.1).until(condition)

    def code(self):
        return self.driver.find_element(By.ID, "code").get_attribute("value")

    def open_page(self):
        self.driver.get(f"http://127.0.0.1:{self.server.port}/")
        self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, "#plate svg"))

    def settle(self):
        """Waits until the page has no request under way."""
        time.sleep(0.2)
        self.wait(lambda d: d.execute_script("return window.vemraBusy === 0"))

    def choose_family(self, family):
        Select(self.driver.find_element(By.ID, "family")).select_by_visible_text(family)
        self.wait(lambda d: self.code().startswith(family))
        self.settle()

    def click_field(self, field):
        self.driver.find_element(By.CSS_SELECTOR, f'#symbol [data-click="{field}"]').click()
        return self.wait(lambda d: d.find_element(By.ID, "menu").is_displayed() and d.find_element(By.ID, "menu"))

    def choose(self, field, value):
        menu = self.click_field(field)
        menu.find_element(By.CSS_SELECTOR, f'.entry[data-value="{value}"]').click()
        self.settle()

    def rename(self, text_id, text):
        element = self.driver.find_element(By.CSS_SELECTOR, f'#plate [data-rename="{text_id}"]')
        self.driver.execute_script("arguments[0].dispatchEvent(new MouseEvent('click', {bubbles: true}))", element)
        alert = self.wait(lambda d: d.switch_to.alert)
        alert.send_keys(text)
        alert.accept()
        self.settle()

    def drag(self, source, target):
        """Presses the mouse on the module area of slot SOURCE, carries it and releases it on TARGET,
        each at a point where that area itself is hit (not a text drawn over it)."""
        points = self.driver.execute_script("""
            const spot = (slot) => {
              const area = document.querySelector(`#plate [id="X${slot}.figure"]`);
              area.scrollIntoView({block: 'center'});
              const box = area.getBoundingClientRect();
              for (let down = 0.5; down < 0.95; down += 0.05)
                for (const across of [0.5, 0.3, 0.7]) {
                  const x = box.left + box.width * across, y = box.top + box.height * down;
                  if (document.elementFromPoint(x, y) === area) return [Math.round(x), Math.round(y)];
                }
              return null;
            };
            const from = spot(arguments[0]);
            return [from, spot(arguments[1])];""", source, target)
        self.assertNotIn(None, points)
        (x1, y1), (x2, y2) = points
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x1, y1).pointer_down().move_to_location((x1 + x2) // 2, y1) \
            .move_to_location(x2, y2).pointer_up()
        actions.perform()
        self.settle()

    def type_note(self, note, text):
        """Types into the title or comment box; the page sends it as one step once typing pauses."""
        box = self.driver.find_element(By.ID, note)
        box.clear()
        box.send_keys(text)
        self.wait(lambda d: f"{note}:{text}" in d.execute_script("return window.vemraSteps()"))
        self.settle()

    def downloaded(self, name):
        path = os.path.join(self.downloads.name, name)
        self.wait(lambda d: os.path.exists(path) and not os.path.exists(path + ".crdownload"))
        with open(path, "rb") as file:
            return file.read()

    def test_a_drawing_made_by_clicks_downloads_what_the_tool_makes(self):
        self.open_page()
        self.choose_family("kVOR400")
        start = self.code()
        self.choose("X3.module.IO.13", "module.IO.A")
        self.choose("value.Usn.30", "2")
        self.drag(3, 5)
        self.rename("X5.text.IO.A.IN.1.1", "Pompa 1")
        self.type_note("title", "Rozdzielnia R7")
        self.type_note("comment", "Pole 3\nzasilanie")
        self.choose("X6.module.IO.10", "module.IO.K")
        self.driver.find_element(By.ID, "undo").click()
        self.settle()
        # A module the slot cannot take is offered greyed and cannot be chosen.
        menu = self.click_field("X3.module.IO.13")
        disabled = menu.find_elements(By.CSS_SELECTOR, ".entry.disabled")
        enabled = menu.find_elements(By.CSS_SELECTOR, ".entry:not(.disabled)")
        self.assertTrue(enabled)
        if disabled:
            disabled[0].click()
            self.assertTrue(menu.is_displayed())
        self.driver.find_element(By.TAG_NAME, "h1").click()
        steps = ["3=module.IO.A", "value.Usn.30=2", "move:3:5", "X5.text.IO.A.IN.1.1=Pompa 1", "title:Rozdzielnia R7",
                 "comment:Pole 3\nzasilanie"]
        self.assertEqual(self.driver.execute_script("return window.vemraSteps()"), steps)
        code = self.code()

        self.driver.find_element(By.ID, "save").click()
        document = self.downloaded(code + ".xml")
        self.driver.find_element(By.ID, "download-pdf").click()
        pdf = self.downloaded(code + ".pdf")
        with tempfile.TemporaryDirectory() as folder:
            saved = os.path.join(folder, "cli.xml")
            self.assertIn(run_cli(["edit", start, *steps, "--save", saved])[0], (0, 1))
            exported = os.path.join(folder, "cli.pdf")
            self.assertEqual(run_cli(["export", "--doc", saved, "-o", exported])[0], 0)
            self.assertEqual(comparable("xml", document), comparable("xml", open(saved, "rb").read()))
            self.assertEqual(comparable("pdf", pdf), comparable("pdf", open(exported, "rb").read()))
        self.assertIn("Pompa 1", self.driver.find_element(By.ID, "plate").get_attribute("innerHTML"))
        self.assertIn(b"Rozdzielnia R7", document)

        # Undo takes the comment back and its box shows the drawing's again.
        self.driver.find_element(By.ID, "undo").click()
        self.settle()
        self.assertEqual(self.driver.find_element(By.ID, "comment").get_attribute("value"), "")
        self.assertEqual(self.driver.find_element(By.ID, "title").get_attribute("value"), "Rozdzielnia R7")

    def test_the_page_in_both_languages(self):
        self.open_page()
        self.choose_family("kVOR400")
        for language, undo, hint in (("en", "Undo", "IO module configuration"), ("pl", "Cofnij", "Konfiguracja modułu IO")):
            with self.subTest(language):
                Select(self.driver.find_element(By.ID, "language")).select_by_value(language)
                self.settle()
                self.assertEqual(self.driver.find_element(By.ID, "undo").text, undo)
                self.assertEqual(self.driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), language)
                field = self.driver.find_element(By.CSS_SELECTOR, '#symbol [data-hint="X4.module.IO.12"]')
                self.driver.execute_script("arguments[0].dispatchEvent(new MouseEvent('mouseover', {bubbles: true}))", field)
                self.wait(lambda d: d.find_element(By.ID, "hint").text == hint)

    def test_every_family_drawn(self):
        self.open_page()
        for family in ("kVOR100", "kVOR200", "kVOR300", "kVOR400", "kVOR600"):
            with self.subTest(family):
                self.choose_family(family)
                self.assertTrue(self.driver.find_elements(By.CSS_SELECTOR, "#symbol [data-click]"))
                self.assertTrue(self.driver.find_elements(By.CSS_SELECTOR, "#plate [data-rename]"))
                self.driver.save_screenshot(os.path.join(SCREENSHOTS, f"vemra-server-{family}.png"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
