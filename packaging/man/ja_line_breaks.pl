#!/usr/bin/perl
# Makes a manual page written in Japanese fill as Japanese is filled. groff
# breaks lines only at spaces, and Japanese writes none between its words, so
# this marks a break point (\:) between two Japanese characters wherever a
# line may break (not before closing punctuation or a small kana, not after an
# opening bracket), and joins two lines of text (or of font macros such as .B)
# with \c where filling would otherwise put a space between them: between two
# Japanese characters, and after Japanese punctuation (never a paragraph's tag
# to its text). Other requests, the
# section 名前 (read as it is by the tools that index manuals), and the lines
# between .EX and .EE or .nf and .fi are kept as they are.
#   perl ja_line_breaks.pl < page.1 > filled.1
use strict;
use warnings;
use utf8;

binmode STDIN, ':encoding(UTF-8)';
binmode STDOUT, ':encoding(UTF-8)';

my $wide = qr/[\x{2E80}-\x{9FFF}\x{F900}-\x{FAFF}\x{FF01}-\x{FF60}\x{FFE0}-\x{FFE6}]/;
my $noLineStart = qr/[、。，．・：；？！）」』】〕〉》ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ]/;
my $noLineEnd = qr/[（「『【〔〈《]/;
my $punctuation = qr/[、。，．：；？！（）「」『』]/;
my $fontMacro = qr/^\.(?:B|I|BR|BI|IR|RB|RI|IB|SM|SB)\s/;

# The text a line puts on the page, for lines of text and of font macros;
# undef for others.
sub Shown {
  my ($line) = @_;
  return undef if $line =~ /^[.']/ && $line !~ $fontMacro;
  my $text = $line;
  $text =~ s/$fontMacro//;
  $text =~ s/"//g;
  $text =~ s/\s+\z//;
  return $text;
}

my @lines = <STDIN>;
chomp @lines;
my ($filling, $named) = (1, 0);
for my $i (0 .. $#lines) {
  my $line = $lines[$i];
  my $tag = $i > 0 && $lines[$i - 1] =~ /^\.TP\b/;
  if ($line =~ /^\.SH\b/) {
    $named = $line =~ /^\.SH\s+"?名前/;
  }
  $filling = 0 if $line =~ /^\.(EX|nf)\b/;
  $filling = 1 if $line =~ /^\.(EE|fi)\b/;
  my $shown = Shown($line);
  if ($filling && !$named && defined $shown) {
    $line =~ s/(?<=$wide)(?<!$noLineEnd)(?=$wide)(?!$noLineStart)/\\:/g
      unless $line =~ /^[.']/;
    my $next = $i < $#lines ? Shown($lines[$i + 1]) : undef;
    if (!$tag && defined $next && $line !~ /\\c\z/ && $shown ne '' && $next ne ''
      && ($shown =~ /$punctuation\z/ || $next =~ /^$punctuation/
        || ($shown =~ /$wide\z/ && $next =~ /^$wide/))) {
      $line .= '\\c';
    }
  }
  print "$line\n";
}
