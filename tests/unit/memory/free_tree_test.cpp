// The free tree against a simple model: best fit is the smallest block of at least the
// size asked, the last inserted among equal sizes, and removal from anywhere keeps the
// order and the parent links.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "memory/ooMemory.h"

namespace {

struct Node {
  u32 fWords[4];  // header, parent, smaller, larger
};

struct Entry {
  Node* fNode;
  u32 fSize;
  u32 fSequence;
};

// In-order sizes through the parent links; false when a link disagrees.
bool inOrder(u32* root, std::vector<u32*>* out) {
  std::vector<u32*> stack;
  for (u32* node = root; node != nullptr || !stack.empty();) {
    while (node != nullptr) {
      if (node[2] != 0 && ((u32*)node[2])[1] != (u32)node) return false;
      if (node[3] != 0 && ((u32*)node[3])[1] != (u32)node) return false;
      stack.push_back(node);
      node = (u32*)node[2];
    }
    node = stack.back();
    stack.pop_back();
    out->push_back(node);
    node = (u32*)node[3];
  }
  return true;
}

TEST(FreeTree, BestFitAndRemovalFollowTheModel) {
  std::mt19937 random(1234);
  std::vector<Node> nodes(600);
  std::vector<Entry> live;
  u32* root = nullptr;
  u32 sequence = 0;
  size_t nextNode = 0;
  for (int step = 0; step < 3000; step++) {
    int action = (int)(random() % 3);
    if (action == 0 && nextNode < nodes.size()) {
      Node* node = &nodes[nextNode++];
      u32 size = 56 + 4 * (u32)(random() % 40);  // many equal sizes
      node->fWords[0] = size;
      ooMemory::TreeInsert(nullptr, node->fWords, &root);
      live.push_back({node, size, sequence++});
      ASSERT_EQ(node->fWords, root);
    } else if (action == 1) {
      u32 want = 40 + 4 * (u32)(random() % 50);
      const Entry* expected = nullptr;
      for (const Entry& entry : live) {
        if (entry.fSize < want) continue;
        if (expected == nullptr || entry.fSize < expected->fSize ||
            (entry.fSize == expected->fSize && entry.fSequence > expected->fSequence)) {
          expected = &entry;
        }
      }
      u32* fit = ooMemory::TreeBestFit(nullptr, want, &root);
      ASSERT_EQ(expected != nullptr ? expected->fNode->fWords : nullptr, fit) << "size " << want;
      if (fit != nullptr) {
        ASSERT_EQ(fit, root);
      }
    } else if (!live.empty()) {
      size_t index = random() % live.size();
      ooMemory::TreeRemove(nullptr, live[index].fNode->fWords, &root);
      live.erase(live.begin() + (long)index);
    }
    std::vector<u32*> order;
    ASSERT_TRUE(inOrder(root, &order));
    ASSERT_EQ(live.size(), order.size());
    if (root != nullptr) {
      ASSERT_EQ(0u, root[1]);
    }
    for (size_t i = 1; i < order.size(); i++) ASSERT_LE(order[i - 1][0], order[i][0]);
  }
  u32 largest = 0;
  for (const Entry& entry : live) largest = std::max(largest, entry.fSize);
  EXPECT_EQ(largest, ooMemory::LargestFreeBlock(nullptr, root));
  EXPECT_EQ(largest, ooMemory::TreeLargest(nullptr, root, 0));
  EXPECT_EQ(0u, ooMemory::LargestFreeBlock(nullptr, nullptr));
}

}  // namespace
