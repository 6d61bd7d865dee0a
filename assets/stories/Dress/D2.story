page backdrop=story/backdrops/kitchen speaker=Name_Mother term=Story_Dress_D2
  figure drovik2 worried x=-120 y=-175 scale=0.9
  figure mother smug x=130 y=-175 scale=0.9 flip
