#pragma once

#include <pango/pangocairo.h>

#include "platform/loaded_library.h"

namespace nestwell {

// clang-format off
// Each function of Pango and cairo that the texts use.
#define NESTWELL_TEXT_FUNCTIONS(X)           \
  X(pango_attr_allow_breaks_new)             \
  X(pango_attr_family_new)                   \
  X(pango_attr_foreground_new)               \
  X(pango_attr_insert_hyphens_new)           \
  X(pango_attr_list_insert)                  \
  X(pango_attr_list_new)                     \
  X(pango_attr_list_unref)                   \
  X(pango_attr_shape_new)                    \
  X(pango_attr_size_new_absolute)            \
  X(pango_attr_weight_new)                   \
  X(pango_cairo_context_set_font_options)    \
  X(pango_cairo_font_map_get_default)        \
  X(pango_cairo_glyph_string_path)           \
  X(pango_context_set_language)              \
  X(pango_context_set_round_glyph_positions) \
  X(pango_font_map_create_context)           \
  X(pango_glyph_string_copy)                 \
  X(pango_glyph_string_extents)              \
  X(pango_glyph_string_free)                 \
  X(pango_glyph_string_get_width)            \
  X(pango_language_from_string)              \
  X(pango_layout_get_line_count)             \
  X(pango_layout_get_log_attrs_readonly)     \
  X(pango_layout_get_line_readonly)          \
  X(pango_layout_new)                        \
  X(pango_layout_set_attributes)             \
  X(pango_layout_set_text)                   \
  X(pango_layout_set_width)                  \
  X(pango_layout_set_wrap)                   \
  X(pango_units_from_double)                 \
  X(cairo_create)                            \
  X(cairo_destroy)                           \
  X(cairo_fill)                              \
  X(cairo_font_options_create)               \
  X(cairo_font_options_destroy)              \
  X(cairo_font_options_set_hint_metrics)     \
  X(cairo_font_options_set_hint_style)       \
  X(cairo_image_surface_create_for_data)     \
  X(cairo_move_to)                           \
  X(cairo_paint)                             \
  X(cairo_paint_with_alpha)                  \
  X(cairo_pop_group_to_source)               \
  X(cairo_push_group)                        \
  X(cairo_restore)                           \
  X(cairo_save)                              \
  X(cairo_scale)                             \
  X(cairo_set_line_join)                     \
  X(cairo_set_line_width)                    \
  X(cairo_set_source_rgb)                    \
  X(cairo_set_source_rgba)                   \
  X(cairo_set_source_surface)                \
  X(cairo_stroke_preserve)                   \
  X(cairo_surface_destroy)                   \
  X(cairo_translate)                         \
  X(g_object_unref)
// clang-format on

/// Pango and cairo, loaded when the first text is laid out. Linked to the program, they and the twenty
/// libraries that they need would be loaded before anything else could start, and slow the first picture.
/// Each member has the name and the type of the function that it calls.
struct TextLibraries {
  NESTWELL_TEXT_FUNCTIONS(NESTWELL_LIBRARY_MEMBER)
};

/// Loads them on the first call. Throws where they are missing.
const TextLibraries& Pango();

}  // namespace nestwell
