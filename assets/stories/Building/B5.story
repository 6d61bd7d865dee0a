page backdrop=story/backdrops/avenue speaker=Name_Drovik term=Story_Building_B5
  prop buildings/house5_0 x=-90 y=-140 scale=1.5
  figure drovik1 worried x=100 y=-200 flip
