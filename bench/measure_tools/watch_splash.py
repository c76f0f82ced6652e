#!/usr/bin/env python3
"""Waits until the splash picture is on the screen, pixel for pixel, and prints when.

Usage: watch_splash.py <splash .bmp> [timeout seconds]

Reads the screen of $DISPLAY through Xlib every millisecond or so at the place where the
splash is centred (the whole screen is the work area without a window manager), compares
a grid of the picture's pixels with it, and prints the wall-clock time (seconds since the
epoch) of the first reading in which all of them match, or nothing after the timeout.
It prints "ready" on a line of its own once it watches, so that the program under test can
be launched after it. A map event says that a window exists; only the pixels say that it
has been painted.
"""
import ctypes
import struct
import sys
import time


def rle8_rows(data, offset, width, height):
    """The colour indices of a BI_RLE8 picture, stored rows first."""
    rows = [[0] * width for _ in range(height)]
    x = y = 0
    at = offset
    while at + 1 < len(data) and y < height:
        count, value = data[at], data[at + 1]
        at += 2
        if count:
            for _ in range(count):
                if x < width:
                    rows[y][x] = value
                x += 1
        elif value == 0:  # end of line
            x, y = 0, y + 1
        elif value == 1:  # end of picture
            break
        elif value == 2:  # move right and up
            x, y = x + data[at], y + data[at + 1]
            at += 2
        else:  # a block of `value` indices, padded to an even length
            for k in range(value):
                if x < width:
                    rows[y][x] = data[at + k]
                x += 1
            at += value + (value & 1)
    return rows


def read_bmp(path):
    """An 8-bit (uncompressed or run-length coded) or 24-bit uncompressed BMP as rows of
    (r, g, b), top row first."""
    data = open(path, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours = struct.unpack_from("<I", data, 46)[0] or (1 << bits if bits <= 8 else 0)
    table = [tuple(data[54 + 4 * i + k] for k in (2, 1, 0)) for i in range(colours)]
    stride = (width * bits // 8 + 3) & ~3
    if compression == 1:
        indices = rle8_rows(data, offset, width, abs(height))
    rows = []
    for row in range(abs(height)):
        start = offset + stride * row
        if compression == 1:
            pixels = [table[i] for i in indices[row]]
        elif bits == 8:
            pixels = [table[data[start + x]] for x in range(width)]
        else:
            pixels = [tuple(data[start + 3 * x + k] for k in (2, 1, 0)) for x in range(width)]
        rows.append(pixels)
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def main():
    width, height, rows = read_bmp(sys.argv[1])
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XDestroyImage = None  # a macro; the image is freed through XFree of its parts
    x11.XFree.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    root = x11.XDefaultRootWindow(display)
    left = (x11.XDisplayWidth(display, 0) - width) // 2
    top = (x11.XDisplayHeight(display, 0) - height) // 2
    # A grid of points over the whole picture, its edges included.
    points = [(x, y) for x in range(0, width, 10) for y in range(0, height, 10)]
    points += [(width - 1, height - 1)]
    all_planes = 0xFFFFFFFF
    z_pixmap = 2
    print("ready", flush=True)
    deadline = time.time() + timeout
    while time.time() < deadline:
        stamp = time.time()
        image = x11.XGetImage(display, root, left, top, width, height, all_planes, z_pixmap)
        if image:
            img = image.contents
            step = img.bits_per_pixel // 8
            matched = True
            for x, y in points:
                at = y * img.bytes_per_line + x * step
                # 24-bit TrueColor in 32-bit pixels, least significant byte first: B, G, R.
                if (img.data[at + 2], img.data[at + 1], img.data[at]) != rows[y][x]:
                    matched = False
                    break
            x11.XFree(ctypes.cast(img.data, ctypes.c_void_p))
            x11.XFree(ctypes.cast(image, ctypes.c_void_p))
            if matched:
                print(f"{stamp:.6f}", flush=True)
                return
        time.sleep(0.001)


main()
