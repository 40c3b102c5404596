"""The frame every menu screen the menu makes from resources shares (assets/UI/Canvas_*.json):
a canvas whose first child is its content (side panels slide it), holding a backdrop, the
frame with its title, and its back button. Each screen's own module lays out what it shows:
select_screens.py, wardrobe_screens.py, reward_screens.py and panels.py."""

# Above the main menu, below the top and bottom bars (so the back button and the coins stay
# in sight) and the popup.
SCREEN_ORDER = 10

# On the frame (Sprites/Menu/panel_screen.svg, 900 x 1200): the title band's middle and the
# top of the pale field below it, from the frame's centre.
TITLE_Y = 475
BODY_TOP = 360
