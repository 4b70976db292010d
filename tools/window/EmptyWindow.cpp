// The yardstick for the game's first picture: the same window and context with nothing in them.

#include <GLES2/gl2.h>

#include <iostream>

#include "host/desktop/Window.h"

int main() try {
    lullamoor::Window window(ICON, false);
    glClearColor(1, 0.5f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    std::cout << "first picture shown" << std::endl;
    // Stays until it is asked to go, which SDL turns into an event.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "empty-window: " << error.what() << '\n';
    return 1;
}
