"""The voice, the effects and the music."""
