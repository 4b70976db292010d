"""Everything the game says. The file names are the scenes' own, blanks and spelling included."""

from functools import partial

from bake.recipes import Made
from sound import clip, speech

# For a line that nothing stops or follows: still no longer than a small child listens.
FREE = 2.6

# File name, words, and the shortest time in seconds that any scene leaves the line before it is stopped or talked over.
LINES = [
    # Title and pickers
    ("lullamoor.mp3", "Welcome to Lullamoor!", 2.0),
    ("choose your favorite charecter .mp3", "Tap your favourite friend!", 2.14),
    ("choose any 2 characters.mp3", "Pick two friends to play with!", 2.35),

    # Praise that several levels share
    ("amazing .mp3", "Amazing!", 1.41),
    ("good job .mp3", "Good job!", FREE),
    ("great job .mp3", "Great job!", 1.43),
    ("lovely .mp3", "Lovely!", 1.25),
    ("nice .mp3", "Very nice!", 1.15),
    ("nice job .mp3", "Nice job!", FREE),
    ("wow .mp3", "Wow!", FREE),
    ("wow.mp3", "Oh wow!", FREE),
    ("you did a great job .mp3", "You did a great job!", 1.49),
    ("you did it .mp3", "You did it!", FREE),
    ("they are loving it .mp3", "They really love it!", 1.33),
    ("hey we enjoyed a lot .mp3", "That was so much fun!", 2.24),
    ("let's have fun .mp3", "Let's have fun!", 1.43),
    ("choose your favorite color .mp3", "Pick a colour!", 1.5),

    # Balloons
    ("hey let's burst the balloons.mp3", "Hey, let's pop the balloons!", 2.63),
    ("tap on he balloon .mp3", "Tap a balloon!", 1.72),
    ("fantastic .mp3", "Fantastic!", FREE),

    # Bed bouncing
    ("hey little girl want to play.mp3", "Hello there! Do you want to play?", 2.97),
    ("they want to hope on bed .mp3", "Let's bounce on the bed!", 1.82),
    ("press the button .mp3", "Press the buttons!", 1.62),
    ("they are liking it .mp3", "They like that!", 1.49),
    ("wooo they are enjoying .mp3", "Wow, look at them bounce!", 2.45),

    # Candy hunt
    ("let's find the objects .mp3", "Find the hidden things!", 1.85),
    ("tap to switch on the different lights .mp3", "Tap a lamp to switch it on!", 2.37),
    ("aw you found out .mp3", "You found it!", 1.72),
    ("no no no.mp3", "Not there!", 1.36),
    ("not that 1.mp3", "Not that one!", 1.36),
    ("try again .mp3", "Try again!", 1.2),
    ("incorrect .mp3", "Oops!", 0.83),
    ("wow you found all the hidden objects .mp3", "Wow, you found all the hidden things!", 3.47),

    # Both races
    ("3.mp3", "Three!", 0.89),
    ("2.mp3", "Two!", 0.86),
    ("1.mp3", "One!", 0.89),
    ("go.mp3", "Go!", 0.89),
    ("be quick .mp3", "Faster, faster!", FREE),

    # Cycle race
    ("it's racing time.mp3", "Let's race!", 0.9),
    ("hurry up time is running.mp3", "Hurry! Slide the ball to pedal!", FREE),
    ("congratulations you won .mp3", "Congratulations, you won!", 3.18),
    ("great you won .mp3", "Hooray, you won!", 2.37),
    ("great you won the race .mp3", "Great, you won the race!", 2.5),
    ("better luck next time .mp3", "Better luck next time!", 2.03),
    ("aw no .mp3", "You nearly won!", 1.51),
    ("sorry .mp3", "Never mind, good try!", 2.53),

    # Jumping race
    ("it's racing time .mp3", "It's racing time!", 1.39),
    ("enjoying .mp3", "What big jumps!", FREE),
    ("it's fun .mp3", "This is fun!", FREE),
    ("do it fast .mp3", "Keep tapping to jump!", FREE),
    ("awww you lost.mp3", "Oh, what a good try!", 2.0),
    ("congratulation you won the race .mp3", "Hooray, you won the race!", 2.79),

    # Dreams
    ("it's bed time.mp3", "It's bedtime!", 1.77),
    ("let's complete the dreams .mp3", "Let's finish the dreams!", 2.08),
    ("tap on the dream .mp3", "Tap the dream bubble!", 1.75),
    ("insert the objects on their shadows .mp3", "Move each piece onto its shadow!", FREE),
    ("you are so clever .mp3", "You are so clever!", FREE),
    ("wow you completd the tast you saw in the dream.mp3", "Wow, you made all the dreams come true!", 4.33),
    ("good night .mp3", "Sweet dreams!", 1.1),

    # Room clean-up
    ("let's clean the room .mp3", "Let's clean the room!", 1.62),
    ("put all the trash in the bag .mp3", "Put the trash in the bag!", 2.11),
    ("open the dust bin.mp3", "Let's open the bin!", 1.56),
    ("put the bag in the dust bin .mp3", "Put the bag in the bin!", 1.85),
    ("close  the dust bin.mp3", "Now tap the lid!", 1.54),
    ("wipe the floor .mp3", "Mop the floor!", 1.3),
    ("weldone .mp3", "Well done!", 1.15),
    ("doing good .mp3", "Good work!", 1.22),
    ("room looks so clean .mp3", "The room looks so clean!", 1.98),

    # Kitchen
    ("let's make the pan cake .mp3", "Let's make pancakes!", 1.82),
    ("pour some milk in a bowl .mp3", "Pour milk in the bowl!", 1.69),
    ("add some powder .mp3", "Add some flour!", 1.43),
    ("add an egg.mp3", "Now add an egg!", 1.17),
    ("tap on the egg .mp3", "Tap the egg!", 1.09),
    ("mix it well .mp3", "Use the mixer!", 1.33),
    ("on the blender .mp3", "Switch it on!", 1.22),
    ("off the blender .mp3", "Switch it off!", 1.12),
    ("mixture is ready .mp3", "The mix is ready!", 1.36),
    ("shifting in the pan .mp3", "Pour it in the pan!", 1.62),
    ("heat it for a while .mp3", "Put it on the stove!", 1.54),
    ("leave it for sometime .mp3", "Now let them cook!", 1.54),
    ("pan cakes are ready .mp3", "Pancakes are ready!", 1.49),
    ("shift it in the plate .mp3", "Put them on the plate!", 1.62),
    ("open the oven .mp3", "Open the oven!", 1.28),
    ("let's make some pop corns .mp3", "Let's make some popcorn!", 2.11),
    ("place the packet in the oven.mp3", "Put the bag in the oven!", 1.88),
    ("close the oven .mp3", "Close the oven!", 1.15),
    ("switch on the oven .mp3", "Switch the oven on!", 1.8),
    ("switch off the oven .mp3", "Switch the oven off!", 1.88),
    ("aw the pop corns are ready .mp3", "The popcorn is ready!", 2.06),

    # Face painting
    ("it's painting time.mp3", "It's painting time!", 1.85),
    ("let's be naughty let's paint the faces .mp3", "Let's be silly! Move the brush to a face!", 3.44),
    ("color the face .mp3", "Paint her face!", 1.36),
    ("select a color .mp3", "Pick a colour!", 1.38),
    ("stick the tatoos .mp3", "Add some stickers!", 1.49),
    ("apply some lips stick .mp3", "Put on some lipstick!", 2.01),
    ("apply the paste .mp3", "Dab on some cream!", 1.59),
    ("do it easily .mp3", "Nice and easy!", 1.64),
    ("do it gently .mp3", "Gently now!", 1.43),
    ("make it more funny .mp3", "Make it really funny!", 1.8),
    ("yes that 1 .mp3", "Yes, that one!", 1.36),

    # Eating
    ("it's time to serve .mp3", "Feed your friends!", 1.75),
    ("delicious .mp3", "Delicious!", FREE),
    ("hmm yummy .mp3", "Yummy, yummy!", FREE),
    ("taste so good.mp3", "That tastes so good!", FREE),
    ("thank you so much .mp3", "Thank you so much!", 1.5),

    # Manicure
    ("it's manicuretime.mp3", "Tap a hand to start!", 1.82),
    ("apply the drops of nail cleaner .mp3", "Put a drop on every nail!", 2.4),
    ("with the help of filer shape the nails .mp3", "Now shape each nail with the file!", 2.68),
    ("color the nails .mp3", "Pick a colour for the nails!", FREE),
    ("choose the best designs.mp3", "Pick a pattern for the nails!", FREE),
    ("suitable .mp3", "So pretty!", FREE),

    # Invitation card
    ("let's make an invitation card .mp3", "Let's make a party card!", 2.32),
    ("selct some text for card .mp3", "Pick some words!", 1.88),
    ("select the bach ground .mp3", "Pick a background!", 1.69),
    ("select the good out line .mp3", "Pick a pretty frame!", 2.11),
    ("write your name .mp3", "Write your name!", 1.56),
    ("amazing job .mp3", "Amazing job!", FREE),
    ("fantastic choice .mp3", "Fantastic choice!", FREE),
    ("great choice .mp3", "Great choice!", FREE),
    ("weldone.mp3", "Well done!", FREE),
    ("nice fonts .mp3", "What lovely letters!", FREE),
    ("looks so colorful .mp3", "That looks so colourful!", FREE),

    # Dress-up
    ("it's dress up time.mp3", "Time to dress up!", 1.64),
    ("let's design dress for her .mp3", "Design a dress!", 1.5),
    ("select a beautiful dress for the baby .mp3", "Pick what to wear!", 1.5),
    ("choose the bottom for her .mp3", "Pick the bottoms!", 1.5),
    ("choose cap for baby .mp3", "Pick a hat!", 1.5),
    ("choose the foot wear for baby .mp3", "Pick some shoes!", 1.5),
    ("select a toy for her .mp3", "Pick a toy!", 1.7),
    ("color the background .mp3", "Colour the dress!", 1.67),
    ("select a brush and right .mp3", "Pick a brush and draw!", 2.03),
    ("use the stickers .mp3", "Use the stickers!", 1.51),
    ("choose it for her .mp3", "Tap one you like!", 1.54),
    ("you are doing great .mp3", "You are doing great!", 2.0),
    ("nice choice .mp3", "Nice choice!", 2.0),
    ("good .mp3", "Very good!", 2.0),
    ("great design .mp3", "What a great look!", 2.0),
    ("keep doing .mp3", "Keep going!", 2.0),

    # Pillow making
    ("let's make the pillow.mp3", "Let's make a pillow!", 1.9),
    ("choose a fabric .mp3", "Pick a cloth!", 1.28),
    ("cut the fabric .mp3", "Cut it out!", 1.12),
    ("iron it well .mp3", "Iron it flat!", 1.25),
    ("attach pins to the pillow cover .mp3", "Put a pin in each corner!", 2.24),
    ("stitch the pillow .mp3", "Sew the sides!", 1.25),
    ("put some cotton .mp3", "Fill it with fluff!", 1.41),
    ("stitch it again .mp3", "Now sew it shut!", 1.56),
    ("draw on your pillow .mp3", "Draw on your pillow!", 1.62),
    ("woo pillow is ready .mp3", "A lovely pillow!", 1.25),  # also heard before the pillow is made

    # Pillow fight
    ("tap on the character .mp3", "Tap on a friend!", 1.56),
    ("let's have more fun .mp3", "Let's have more fun!", 1.85),
    ("oh they are enjoying .mp3", "They're having such fun!", 1.9),
]


def assets():
    tools = clip.fingerprint("clip.py", "speech.py")
    for name, words, time in LINES:
        yield Made(name, partial(speech.record, words, time), f"{tools} {words} {time}")
