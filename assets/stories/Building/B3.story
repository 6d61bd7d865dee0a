page backdrop=story/backdrops/avenue speaker=Name_Guard term=Story_Building_B3
  prop buildings/house3_0 x=-70 y=-130 scale=1.8
  figure guard shocked x=60 y=-190 scale=0.75 flip
  figure drovik1 smug x=170 y=-190 scale=0.65 flip
