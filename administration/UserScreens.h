#pragma once
// Registers the user, rights, user-information and request screens with Screens.
namespace talvo {
void registerUserScreens();
}
