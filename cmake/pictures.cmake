# The game's pictures, made by a generator from the catalogue.
