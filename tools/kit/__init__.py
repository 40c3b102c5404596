"""The authoring kit: every generated object tree of the game (levels, scenes with their
screens, prefabs, game data) is built with these modules and written by tools/generate.py.

- tree.py: objects with ids, components and children, as the engine's object-tree JSON
- output.py: where files go, and which script wrote each (the manifest)
- ui.py: canvases, rect transforms, images, text, buttons
- choice_ui.py: the level-side UI of the tapping kinds (answers, chooser strip, lenses)
- bodies.py: where each body part lies and how its pictures map onto the world
- level.py: a level's scene around its steps (body, framed face, tray) and its steps
- levels/: one module per department; scenes/: the gameplay scene and the prefabs
- data/: the authored game data
"""
