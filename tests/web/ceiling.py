# SPDX-License-Identifier: MIT
"""The page at the ceiling, as the auditors' tests reach it: the disc's bar
moved to its end by the End key, as a keyboard user would."""
import page_session as web


def move_disc_bar_to_its_end(page):
    """Presses End on the disc's bar and waits until its field and the
    result have followed."""
    before = page.result()
    page.execute("control('scrCDSize').querySelector('input').focus();")
    page.press("End")
    web.wait_for(page.driver, web.FIND_WINDOW + "const bar = control('scrCDSize').querySelector('input');"
                 "return bar.valueAsNumber == bar.max && control('txtCDSize').value == '120:00';",
                 "the disc's bar to stand at its end")
    page.result_other_than(before)
