"""Finds which pixels an SVG covers, with the same library that bakes the atlases."""
import ctypes
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p
from ctypes.util import find_library

ALPHA_ONLY = 2  # cairo's A8 format


class Rectangle(ctypes.Structure):
    _fields_ = [(name, c_double) for name in ("x", "y", "width", "height")]


_library = ctypes.CDLL(find_library("rsvg-2"))  # brings cairo and gobject with it

def _function(name, result, *arguments):
    function = getattr(_library, name)
    function.restype, function.argtypes = result, arguments
    return function

_parse = _function("rsvg_handle_new_from_data", c_void_p, c_char_p, c_size_t, c_void_p)
_geometry = _function("rsvg_handle_get_geometry_for_layer", c_int, c_void_p, c_char_p, *[POINTER(Rectangle)] * 3, c_void_p)
_render = _function("rsvg_handle_render_document", c_int, c_void_p, c_void_p, POINTER(Rectangle), c_void_p)
_new_surface = _function("cairo_image_surface_create_for_data", c_void_p, c_char_p, c_int, c_int, c_int, c_int)
_new_context = _function("cairo_create", c_void_p, c_void_p)
_free_context = _function("cairo_destroy", None, c_void_p)
_free_surface = _function("cairo_surface_destroy", None, c_void_p)
_free_handle = _function("g_object_unref", None, c_void_p)


def _open(svg):
    data = svg.encode()
    handle = _parse(data, len(data), None)
    if not handle:
        raise ValueError("the drawing is not valid SVG")
    return handle

def rough_extent(svg, width, height):
    """A rectangle sure to hold all the ink, often with room to spare."""
    handle, ink = _open(svg), Rectangle()
    _geometry(handle, None, byref(Rectangle(0, 0, width, height)), byref(ink), byref(Rectangle()), None)
    _free_handle(handle)
    return ink

def coverage(svg, width, height):
    """The picture's alpha channel, as one bytes object for each row."""
    stride = (width + 3) // 4 * 4
    handle, pixels = _open(svg), ctypes.create_string_buffer(stride * height)
    surface = _new_surface(pixels, ALPHA_ONLY, width, height, stride)
    context = _new_context(surface)
    _render(handle, context, byref(Rectangle(0, 0, width, height)), None)
    _free_context(context)
    _free_surface(surface)
    _free_handle(handle)
    raw = pixels.raw
    return [raw[y * stride:y * stride + width] for y in range(height)]
