// Visibility of the object model's classes: the library's own definitions are the ones
// every user shares, so objects outlive any module that created them.
#pragma once

#define DD_API __attribute__((visibility("default")))
