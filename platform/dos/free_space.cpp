/*
 * Turns the host's block counts into byte totals, picks one cluster size from the total and
 * expresses both free and total space in it.
 */
#include "dos/free_space.h"

#include <algorithm>

namespace dos {
namespace {

constexpr std::uint64_t kBytesPerSector = 512;
constexpr std::uint64_t kLargestCluster = 32768;
constexpr std::uint64_t kMostClusters = 0xFFFF;

// For 4096-byte blocks and 1 GB, 16384 still gives 65536 clusters, one too many, so the result is
// 32768.
std::uint64_t ClusterSizeFor(std::uint64_t blockSize, std::uint64_t totalBytes) {
  std::uint64_t cluster = kBytesPerSector;
  while (cluster < blockSize && cluster < kLargestCluster) cluster *= 2;
  while (totalBytes / cluster > kMostClusters && cluster < kLargestCluster) cluster *= 2;
  return cluster;
}

WORD Clusters(std::uint64_t bytes, std::uint64_t cluster) {
  return static_cast<WORD>(std::min(bytes / cluster, kMostClusters));
}

// Holds an overflowing product at the largest value, so a huge volume never looks small.
std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
  std::uint64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

}  // namespace

FreeSpaceFigures FreeSpaceFromHost(const kernel::HostVolumeFigures& volume) {
  const std::uint64_t freeBytes = SaturatingProduct(volume.blockSize, volume.freeBlocks);
  // Keeps the total from falling below the free space.
  const std::uint64_t totalBytes = std::max(SaturatingProduct(volume.blockSize, volume.totalBlocks), freeBytes);
  const std::uint64_t cluster = ClusterSizeFor(volume.blockSize, totalBytes);
  return {static_cast<WORD>(cluster / kBytesPerSector), Clusters(freeBytes, cluster),
          static_cast<WORD>(kBytesPerSector), Clusters(totalBytes, cluster)};
}

}  // namespace dos
