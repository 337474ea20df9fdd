#pragma once
// Preprocessor helpers for the registration macros: a for-each over a list of names and a test for a
// parenthesised entry. Handles lists of up to 256 entries.

#define VK_PP_CAT_I(a, b) a##b
#define VK_PP_CAT(a, b) VK_PP_CAT_I(a, b)
#define VK_PP_STRIP(...) __VA_ARGS__

#define VK_PP_PARENS ()
#define VK_PP_EXPAND(...) VK_PP_EXPAND4(VK_PP_EXPAND4(VK_PP_EXPAND4(VK_PP_EXPAND4(__VA_ARGS__))))
#define VK_PP_EXPAND4(...) VK_PP_EXPAND3(VK_PP_EXPAND3(VK_PP_EXPAND3(VK_PP_EXPAND3(__VA_ARGS__))))
#define VK_PP_EXPAND3(...) VK_PP_EXPAND2(VK_PP_EXPAND2(VK_PP_EXPAND2(VK_PP_EXPAND2(__VA_ARGS__))))
#define VK_PP_EXPAND2(...) VK_PP_EXPAND1(VK_PP_EXPAND1(VK_PP_EXPAND1(VK_PP_EXPAND1(__VA_ARGS__))))
#define VK_PP_EXPAND1(...) __VA_ARGS__

// VK_PP_FOR_EACH(M, ctx, a, b, c) -> M(ctx, a) M(ctx, b) M(ctx, c)
#define VK_PP_FOR_EACH(macro, ctx, ...) \
    __VA_OPT__(VK_PP_EXPAND(VK_PP_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define VK_PP_FOR_EACH_HELPER(macro, ctx, a1, ...) \
    macro(ctx, a1) __VA_OPT__(VK_PP_FOR_EACH_AGAIN VK_PP_PARENS(macro, ctx, __VA_ARGS__))
#define VK_PP_FOR_EACH_AGAIN() VK_PP_FOR_EACH_HELPER

// 1 when the argument is wrapped in parentheses, 0 otherwise.
#define VK_PP_PROBE(...) ~, 1
#define VK_PP_SECOND(a, b, ...) b
#define VK_PP_IS_PAREN_I(...) VK_PP_SECOND(__VA_ARGS__, 0, ~)
#define VK_PP_IS_PAREN(x) VK_PP_IS_PAREN_I(VK_PP_PROBE x)
