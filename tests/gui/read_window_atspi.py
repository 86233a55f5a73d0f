#!/usr/bin/python3
"""Reads the running window through AT-SPI as a screen reader does.

Turns to every page with the tab strip's own actions (and to the builder page
with the access code typed into the input line), and on each page checks that
every control shown has a name, that the names and descriptions a user needs
are there, and that a panel's changed caption is read anew. Then it shows a
picture's art with the check box 文字で表示, as a screen reader's user would.
Exit status 0 when all holds; otherwise each fault is printed.
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

CONTROL_ROLES = {
    'push button', 'text', 'spin button', 'list', 'label', 'image', 'panel',
    'page tab', 'check box', 'list item', 'combo box',
}

# Per page: (role, name) pairs that must be shown, and for some the
# description too ((role, name, description)). A name given as a compiled
# pattern must match the whole name.
NUMBER = re.compile(r'\d+')
EXPECTED = {
    'Ascii変換': [
        ('panel', 'Panel1'), ('text', '画像ファイル名'), ('list', '画像ファイルの一覧'),
        ('spin button', 'ブロックの大きさ'), ('label', 'Panel6', '格子の大きさ（横x縦）'),
        ('push button', 'Work'), ('push button', 'eXit'), ('image', '元の画像'),
        ('check box', '形で選ぶ'), ('check box', '文字で表示'),
    ],
    '文字データ': [
        ('panel', 'Panel8'), ('text', 'テキストファイル名'), ('list', 'テキストファイルの一覧'),
        ('push button', '更新(R)'), ('push button', 'Button14'), ('push button', '印刷(P)'),
        ('text', '文字データ'),
    ],
    '画像': [
        ('panel', 'Panel7'), ('push button', '画像化'), ('push button', '伸縮'),
        ('push button', '保存'), ('image', '文字絵の画像'), ('push button', '画像の全体を表示'),
    ],
    '漢字分類': [
        ('label', '濃度'), ('label', '偏り'), ('label', NUMBER, '濃度'), ('label', NUMBER, '偏り'),
        ('text', '候補の漢字'), ('text', '選んだ漢字'), ('spin button', '個めの漢字'),
        ('text', '漢字を入力する場所'), ('label', '個めの漢字'), ('image', '偏りの凡例'),
        ('push button', '追加'), ('push button', '保存'),
    ],
    '設定': [
        ('combo box', '--method　選び方'), ('label', '--method　選び方'),
        ('combo box', '--tone　濃淡の対応'), ('combo box', '--effort　形で選ぶ手間'),
        ('combo box', '--background　地の色'),
        ('combo box', '--colour　文字の色（カラー）'),
        ('text', '--table　文字の表（空なら MSG.dll）'),
        ('push button', '--table のファイルを選ぶ'), ('combo box', '文字絵の拡大'),
    ],
    'builder': [
        ('label', '新たな「漢字の濃淡ファイル」作成'), ('label', '「半角ファイル」作成'),
        ('label', 'FileName'), ('text', 'FileName'), ('text', 'クリップボードの文字'),
        ('push button', '現在のファイルのクリア'), ('push button', '分類'), ('push button', '保存'),
        ('push button', '英数記号'), ('push button', '片仮名'),
    ],
}

faults = []


def wait_for(what, probe, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = probe()
        except GLib.GError:  # a node left the bus while it was read
            found = None
        if found:
            return found
        time.sleep(0.1)
    faults.append('timed out waiting for ' + what)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in desktop if a is not None and a.name == name), None)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def shown_nodes(node):
    """The nodes shown under node, depth first."""
    for child in node:
        if child is not None and showing(child):
            yield child
            yield from shown_nodes(child)


def first(node, role, name=None):
    return next((n for n in shown_nodes(node) if n.getRoleName() == role
                 and (name is None or n.name == name)), None)


def labels(node):
    """The names of the labels that name the node (a combo box reads its
    chosen item as its own name, and its label through this relation)."""
    found = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            found += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return found


def matches(node, role, name, description=None):
    if node.getRoleName() != role:
        return False
    names = [node.name] + (labels(node) if role == 'combo box' else [])
    named = any(name.fullmatch(n) if hasattr(name, 'fullmatch') else n == name for n in names)
    return named and (description is None or node.description == description)


def check_page(window, page):
    # A control the page replaces while it is read (the art shown anew, a
    # list refilled) leaves the bus between the walk and the reading: read
    # the page again, as a screen reader does on the next event.
    for attempt in range(5):
        try:
            nodes = [n for n in shown_nodes(window) if n.getRoleName() in CONTROL_ROLES]
            unnamed = [n.getRoleName() for n in nodes if not n.name.strip()]
            missing = [want for want in EXPECTED[page]
                       if not any(matches(n, *want) for n in nodes)]
            break
        except GLib.GError:
            if attempt == 4:
                raise
            time.sleep(0.5)
    faults.extend(f'{page}: a {role} without a name' for role in unnamed)
    faults.extend(f'{page}: nothing read as {want}' for want in missing)


def press(node):
    action = node.queryAction()
    action.doAction(0)


def turn_to(window, tabs, index):
    """Presses tab index (looked up afresh: the tabs' objects do not last)
    and waits until its page is shown."""
    page = list(EXPECTED)[index]
    press(tabs.getChildAtIndex(index))
    if EXPECTED[page]:
        wait_for(f'page {page}', lambda: any(matches(n, *EXPECTED[page][0])
                                             for n in shown_nodes(window)))
    else:
        time.sleep(0.5)


def set_text(node, text):
    node.queryEditableText().setTextContents(text)


def main():
    app = wait_for('the program on the accessibility bus', lambda: application('mozaikan'), 20)
    if app is None:
        return 1
    window = wait_for('the main window', lambda: first(app, 'filler', 'Mozaikan') or
                      next((w for w in app if w is not None and w.name == 'Mozaikan'), None))
    tabs = wait_for('the tab strip', lambda: first(window, 'page tab list'))
    if tabs is None:
        return 1
    pages = list(EXPECTED)[:5]
    names = [tabs.getChildAtIndex(i).name for i in range(len(pages))]
    if names != pages:
        faults.append(f'tabs read as {names}')
    for index, page in enumerate(pages):
        turn_to(window, tabs, index)
        check_page(window, page)

    # A panel's caption is read again when it changes: the grid size of a
    # chosen picture replaces "Panel6".
    turn_to(window, tabs, 0)
    set_text(first(window, 'text', '画像ファイル名'), 'cat.bmp')
    grid = wait_for('the grid size', lambda: next(
        (n for n in shown_nodes(window) if n.description == '格子の大きさ（横x縦）'
         and re.fullmatch(r'\d+x\d+', n.name)), None))
    if grid is not None and grid.name != '320x240':
        faults.append(f'grid size read as {grid.name}')

    # The check box 文字で表示 puts the picture's art in the picture's place.
    press(first(window, 'check box', '文字で表示'))
    wait_for('the art in place of the picture', lambda: first(window, 'image', '文字絵の下見'))
    if first(window, 'image', '元の画像') is not None:
        faults.append('the picture is still shown beside its art')

    # Its units are too small to read at block 1, where the window starts: the
    # zoom chooser is read by its name, and the line above the art says why it
    # shows tones.
    wait_for('the zoom chooser', lambda: next(
        (n for n in shown_nodes(window) if matches(n, 'combo box', '文字絵の拡大')), None))
    wait_for('the reason the art shows tones', lambda: next(
        (n for n in shown_nodes(window) if n.getRoleName() == 'label' and 'Ctrl++' in n.name),
        None))

    # The builder page, reached by the access code in the input line.
    turn_to(window, tabs, 3)
    set_text(first(window, 'text', '漢字を入力する場所'), 'Tanbeiku')
    press(first(window, 'push button', '保存'))
    wait_for('the builder page', lambda: first(window, 'label', 'FileName'))
    check_page(window, 'builder')

    for fault in faults:
        print('FAULT:', fault)
    print('read every page' if not faults else f'{len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
