page backdrop=story/backdrops/avenue speaker=Name_Guard term=Story_Building_B3
  prop buildings/house3_0 x=10 y=-95 scale=1.8
  figure guard shocked x=-155 y=-195 scale=0.72
  figure drovik1 smug x=160 y=-195 scale=0.7 flip
