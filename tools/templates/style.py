"""House style of the plate drawings: strokes, fills, fonts and the terminal grid."""

PLATE_FONT = "Arial Narrow"
CODE_FONT = "Arial"

# Font sizes
SIZE_TERMINAL_NUMBER = 2.2
SIZE_IO_NAME = 2.8
SIZE_CONNECTOR_NAME = 3
SIZE_TYPE_LETTER = 3
SIZE_MODULE_NAME = 3.5
SIZE_VERSION_ON_PLATE = 4.5

# Strokes and fills
BLACK = "#000000"
WHITE = "#ffffff"
THIN_COLOUR = "#444444"
PLATE_STROKE = 0.7
MODULE_STROKE = 0.5
STRIP_STROKE = 0.35
BOX_STROKE = 0.25
SCREW_STROKE = 0.2
THIN_STROKE = 0.2
LED_STROKE = 0.2
STRIP_FILL = "#fafafa"
BLANK_FILL = "#f2f2f2"

LED_COLOURS = {
    "gray": "#9a9a9a",
    "red": "#e03030",
    "green": "#20a040",
    "yellow": "#f0c000",
    "orange": "#f08000",
}

# Terminal grid
PITCH = 5
BOX = 4
SCREW_RADIUS = 1.2
LED_RADIUS = 1.2
BEZEL_RADIUS = 1.8
CLEARANCE = 2  # between a module outline and anything written inside it

# Places kept free for texts that the program or the user fills in later
NAME_RESERVE = 11.5          # an I/O name of up to 8 characters at size 2.8
NOMINAL_RESERVE = 11.5       # a nominal value such as "In=5 A" at size 2.8
VALUE_RESERVE = 10.5         # a measured value such as "230.5 V" at size 2.8
MODULE_NAME_RESERVE = 10     # "IO4" or a longer user module name, bold 3.5
CONNECTOR_NAME_RESERVE = 6   # "X32" at size 3
TYPE_LETTER_RESERVE = 4      # "-A" at size 3


def stroke(colour, width):
    return {"fill": "none", "stroke": colour, "stroke-width": width}


def filled(fill, colour, width):
    return {"fill": fill, "stroke": colour, "stroke-width": width}
