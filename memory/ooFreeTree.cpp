// Size-ordered free tree of large blocks: a top-down splay tree whose nodes are the
// free blocks themselves (payload words: parent, smaller, larger). In-order the sizes
// never decrease and, among equal sizes, the block inserted last comes first; every
// restructuring below keeps that order.
#include "memory/ooMemory.h"

static const u32 kParent = 1;
static const u32 kSmaller = 2;
static const u32 kLarger = 3;

OO_NO_SANITIZE_ADDRESS static inline u32 sizeOf(const u32* node) { return *node & ooHeapBlockHeader::kSizeMask; }
OO_NO_SANITIZE_ADDRESS static inline u32* link(const u32* node, u32 which) { return (u32*)node[which]; }

OO_NO_SANITIZE_ADDRESS static inline void setSmaller(u32* node, u32* child) {
  node[kSmaller] = (u32)child;
  if (child != 0) child[kParent] = (u32)node;
}

OO_NO_SANITIZE_ADDRESS static inline void setLarger(u32* node, u32* child) {
  node[kLarger] = (u32)child;
  if (child != 0) child[kParent] = (u32)node;
}

OO_NO_SANITIZE_ADDRESS static inline void makeRoot(u32* node, u32** root) {
  if (node != 0) node[kParent] = 0;
  *root = node;
}

// Splits the tree at `size`: nodes below it go to the left tree, nodes of at least
// that size to the right tree, with a zig-zig rotation when two steps go the same way.
// Answers the last node hung on the right tree (the smallest of at least `size`).
OO_NO_SANITIZE_ADDRESS
static u32* split(u32* t, u32 size, u32** outLeft, u32** outRight) {
  u32* leftRoot = 0;
  u32* leftMax = 0;
  u32* rightRoot = 0;
  u32* rightMin = 0;
  while (t != 0) {
    if (sizeOf(t) >= size) {
      u32* child = link(t, kSmaller);
      if (child != 0 && sizeOf(child) >= size) {
        setSmaller(t, link(child, kLarger));
        setLarger(child, t);
        t = child;
      }
      if (rightMin != 0) setSmaller(rightMin, t);
      else rightRoot = t;
      rightMin = t;
      t = link(t, kSmaller);
    } else {
      u32* child = link(t, kLarger);
      if (child != 0 && sizeOf(child) < size) {
        setLarger(t, link(child, kSmaller));
        setSmaller(child, t);
        t = child;
      }
      if (leftMax != 0) setLarger(leftMax, t);
      else leftRoot = t;
      leftMax = t;
      t = link(t, kLarger);
    }
  }
  if (rightMin != 0) rightMin[kSmaller] = 0;
  if (leftMax != 0) leftMax[kLarger] = 0;
  if (leftRoot != 0) leftRoot[kParent] = 0;
  if (rightRoot != 0) rightRoot[kParent] = 0;
  *outLeft = leftRoot;
  *outRight = rightRoot;
  return rightMin;
}

OO_NO_SANITIZE_ADDRESS
void ooMemory::TreeInsert(ooMemory* heap, u32* block, u32** root) {
  u32* left;
  u32* right;
  split(*root, sizeOf(block), &left, &right);
  block[kSmaller] = 0;
  block[kLarger] = 0;
  setSmaller(block, left);
  setLarger(block, right);
  makeRoot(block, root);
}

OO_NO_SANITIZE_ADDRESS
u32* ooMemory::TreeBestFit(ooMemory* heap, u32 size, u32** root) {
  if (*root == 0) return 0;
  u32* left;
  u32* right;
  u32* fit = split(*root, size, &left, &right);
  if (fit == 0) {
    makeRoot(left, root);
    return 0;
  }
  // Take the fit out of the right tree (it has no smaller child there) and make it the root.
  u32* rest = link(fit, kLarger);
  if (fit == right) {
    right = rest;
  } else {
    u32* parent = link(fit, kParent);
    parent[kSmaller] = 0;
    setSmaller(parent, rest);
  }
  fit[kSmaller] = 0;
  fit[kLarger] = 0;
  setSmaller(fit, left);
  setLarger(fit, right);
  makeRoot(fit, root);
  return fit;
}

OO_NO_SANITIZE_ADDRESS
void ooMemory::TreeRemove(ooMemory* heap, u32* block, u32** root) {
  u32* smaller = link(block, kSmaller);
  u32* larger = link(block, kLarger);
  u32* parent = link(block, kParent);
  u32* replacement = larger;
  if (smaller != 0) {
    // Rotate the largest node of the smaller side up to its top.
    u32* top = smaller;
    for (u32* next; (next = link(top, kLarger)) != 0; top = next) {
      setLarger(top, link(next, kSmaller));
      setSmaller(next, top);
    }
    setLarger(top, larger);
    replacement = top;
  }
  if (parent == 0) {
    makeRoot(replacement, root);
  } else if (link(parent, kSmaller) == block) {
    parent[kSmaller] = 0;
    setSmaller(parent, replacement);
  } else {
    parent[kLarger] = 0;
    setLarger(parent, replacement);
  }
  block[kParent] = block[kSmaller] = block[kLarger] = 0;
}

OO_NO_SANITIZE_ADDRESS
u32 ooMemory::LargestFreeBlock(ooMemory* heap, u32* root) {
  if (root == 0) return 0;
  while (link(root, kLarger) != 0) root = link(root, kLarger);
  return sizeOf(root);
}

// Visits every node without recursion, climbing back through the parent links.
OO_NO_SANITIZE_ADDRESS
u32 ooMemory::TreeLargest(ooMemory* heap, u32* node, u32 currentMax) {
  u32* top = node;
  u32* previous = 0;
  while (node != 0) {
    u32* next;
    if (previous == link(node, kParent) || (node == top && previous == 0)) {
      if (sizeOf(node) > currentMax) currentMax = sizeOf(node);
      next = link(node, kSmaller);
      if (next == 0) next = link(node, kLarger);
      if (next == 0) next = node == top ? 0 : link(node, kParent);
    } else if (previous == link(node, kSmaller)) {
      next = link(node, kLarger);
      if (next == 0) next = node == top ? 0 : link(node, kParent);
    } else {
      next = node == top ? 0 : link(node, kParent);
    }
    previous = node;
    node = next;
  }
  return currentMax;
}
