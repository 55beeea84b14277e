# The drawing layer: surfaces, block transfers and playfield drawing (Qt Gui only).
